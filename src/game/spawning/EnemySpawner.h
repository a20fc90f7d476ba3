#pragma once
#include "game/actors/Actor.h"
#include "game/spawning/WaveData.h"

namespace Morvanthel {

class Spawner;

/// A destructible nest that releases enemies on a schedule that tightens as the run goes on.
/// Destroyed, it lies in ruins for a while and then comes back whole; its death gives nothing.
class EnemySpawner : public Actor {
public:
    static void Describe(Engine::Schema<EnemySpawner>& type);

    int CurrentWave() const { return _currentWave; }
    float WaveTimer() const { return _waveTimer; }
    float SpawnTimer() const { return _spawnTimer; }
    float WaveTimerMax() const { return _waveTimerMax; }
    bool HasStarted() const { return _hasStarted; }
    float RestoreTimer() const { return _restoreTimer; }

protected:
    void Start() override;
    void Update() override;
    void Die() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    const WaveData& Wave() const { return *_spawnerData->_waves[_currentWave]._wave; }
    /// Whether the schedule can be followed to its end: entries, each with a wave, the last one
    /// promising no other.
    bool ScheduleIsWhole() const;
    void HandleWaveTimer(float dt);
    void SpawnEnemy();
    void Restore();

    std::shared_ptr<Morvanthel::ActorData> _actor;
    float _restoreTimerSet = 30;  ///< Seconds a destroyed spawner stays ruined.
    Engine::Ref<Spawner> _spawner;
    std::shared_ptr<SpawnerData> _spawnerData;

    int _currentWave = 0;
    float _waveTimer = 0;
    float _spawnTimer = 0;
    bool _hasStarted = false;
    float _restoreTimer = 0;
    float _startTimer = 0;
    float _waveTimerMax = 0;
};

}  // namespace Morvanthel
