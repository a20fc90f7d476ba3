#pragma once
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Object;
}

namespace Morvanthel {

/// Puts objects away while the run stands still (the pause, level-up and end screens) and brings
/// them back after: the touch sticks and buttons, which would otherwise be drawn over those
/// screens and take the fingers meant for their buttons.
class HiddenWhilePaused : public Engine::Component {
public:
    static void Describe(Engine::Schema<HiddenWhilePaused>& type);

private:
    void Update() override;

    std::vector<Engine::Ref<Engine::Object>> _objects;
};

}  // namespace Morvanthel
