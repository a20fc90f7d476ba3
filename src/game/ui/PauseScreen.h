#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Morvanthel {

class DebugPanel;

/// The pause menu: the avatar's stat sheet and, in debug mode, the command line.
class PauseScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<PauseScreen>& type);
    void ShowPauseScreen(bool show);

private:
    Engine::Ref<Engine::Label> _statsText;
    Engine::Ref<DebugPanel> _debugPanel;
};

}  // namespace Morvanthel
