#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Halvo {

class HalvoActorData;
class LevelLoader;

/// Places an actor in a level when the level resets: once, or again and again after a random
/// number of seconds.
class HalvoActorSpawner : public Engine::Component {
public:
    static constexpr int DefaultTimerMin = 150;
    static constexpr int DefaultTimerMax = 300;

    static void Describe(Engine::Schema<HalvoActorSpawner>& type);

    /// Removes what it spawned before and starts over; a single spawner spawns at once.
    void Initialize(LevelLoader& loader);
    void DoSpawn();
    void DeSpawnActor();
    void PruneActorList();

    const std::vector<Engine::Ref<Engine::Object>>& SpawnedActor() const { return _spawnedActor; }
    bool Pause() const { return _pause; }
    void SetPause(bool pause) { _pause = pause; }
    float Timer() const { return _timer; }

protected:
    void Update() override;

private:
    Engine::Task<void> SpawnActor();

    std::shared_ptr<HalvoActorData> _actorData;
    bool _onlyOneActor = true;
    bool _repeat = false;
    int _spawnTimerMin = DefaultTimerMin;
    int _spawnTimerMax = DefaultTimerMax;
    int _spawnTimerStart = 0;
    float _timer = 0;
    Engine::Ref<LevelLoader> _loader;
    bool _initialized = false;
    std::vector<Engine::Ref<Engine::Object>> _spawnedActor;
    bool _pause = false;
};

}  // namespace Halvo
