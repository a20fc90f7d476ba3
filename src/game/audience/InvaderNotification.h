#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Morvanthel {

/// One short notice of the audience panel; it removes itself a few seconds after it is set.
class InvaderNotification : public Engine::Component {
public:
    static void Describe(Engine::Schema<InvaderNotification>& type);

    static constexpr float LifeSeconds = 5;

    void Set(const std::string& text);

private:
    Engine::Ref<Engine::Label> _usernameText;
};

}  // namespace Morvanthel
