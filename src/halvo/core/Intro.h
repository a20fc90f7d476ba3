#pragma once
#include <functional>

#include "engine/data/Curve.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Halvo {

/// The boot animation on the console's screen: the logo grows out of nothing and settles while
/// the title rises, then the end action runs.
class Intro : public Engine::Component {
public:
    static void Describe(Engine::Schema<Intro>& type);

    static constexpr float LeadIn = 0.5f;
    static constexpr float Animation = 2;
    static constexpr float Hold = 1;

    void StartIntro(std::function<void()> onEnd);

private:
    Engine::Task<void> Play(std::function<void()> onEnd);

    Engine::Ref<Engine::SpriteRenderer> _logo;
    Engine::Ref<Engine::SpriteRenderer> _title;
    Engine::Curve _curve;
};

}  // namespace Halvo
