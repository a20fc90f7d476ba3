#pragma once
#include <set>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class AudioSource;
}

namespace Halvo {

class GoalFlag;
class LevelLoader;
class Pickup;
class Runner;

/// What the platformer cartridges keep across their hero's lives: coins, the three gems of a
/// level, cleared levels; the level's start banner and music, a fall that restarts the level,
/// and the goal that ends it.
class RunnerGame : public Engine::Component {
public:
    static constexpr int GemCount = 3;

    /// What a pickup's id stands for.
    enum PickupKind { Coin = 0, FirstGem = 1, Boots = 4 };

    static void Describe(Engine::Schema<RunnerGame>& type);

    void LevelStarted(Runner& runner);
    void Collect(Runner& runner, Pickup& pickup);
    void PlayerDied();
    void LevelComplete(Runner& runner, GoalFlag& goal);

    int Coins() const { return _coins; }
    bool Cleared(int level) const { return _cleared.count(level) > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LevelLoader* Loader() const;
    void OnPause();
    void OnUnpause();
    Engine::Task<void> HideStartBanner();
    Engine::Task<void> RestartLevel();
    Engine::Task<void> FinishLevel();

    Engine::Ref<Engine::AudioSource> _music;
    Engine::Ref<Engine::AudioSource> _coinSfx;
    Engine::Ref<Engine::AudioSource> _gemSfx;
    Engine::Ref<Engine::AudioSource> _clearSfx;
    int _coinPoints = 10;
    int _gemPoints = 500;
    int _bootsPoints = 200;
    float _bannerSeconds = 1.5f;
    float _restartSeconds = 1.5f;
    float _finishSeconds = 2;

    int _coins = 0;
    std::vector<bool> _gems = std::vector<bool>(GemCount, false);
    std::set<int> _cleared;
    bool _finishing = false;
};

}  // namespace Halvo
