#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/session/GameMode.h"

namespace Morvanthel {

/// A portal of the hub that starts a run of its length; entering it twice loads the run once.
class RunPortal : public Engine::Component {
public:
    static constexpr int RunBuildIndex = 2;

    static void Describe(Engine::Schema<RunPortal>& type);

    void Enter();

private:
    GameMode _gameMode = GameMode::Endless;
    bool _isLoading = false;
};

}  // namespace Morvanthel
