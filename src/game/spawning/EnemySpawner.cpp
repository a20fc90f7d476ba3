/*
 * Runs a nest that releases enemies on a schedule of waves and comes back some time after being
 * destroyed. Start checks the schedule once, and the later code indexes it without further checks.
 * Each unpaused Update advances the wave clock and then does one thing: wait out the start delay,
 * count down to the restore, count down to the next spawn, or spawn. Shots bring damage in through
 * the trigger, and _isDead, set by Die and cleared by Restore, picks which countdown runs.
 */
#include "game/spawning/EnemySpawner.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorRun.h"
#include "game/actors/IFrameManager.h"
#include "game/spawning/Spawner.h"
#include "game/weapons/Projectile.h"

namespace Morvanthel {

namespace {
const int IsDestroyedHash = Engine::Animator::StringToHash("IsDestroyed");
const int SpawnHash = Engine::Animator::StringToHash("Spawn");
}  // namespace

void EnemySpawner::Describe(Engine::Schema<EnemySpawner>& type) {
    type.Base<Actor>()
        .Field("_actor", &EnemySpawner::_actor)
        .Field("_restoreTimerSet", &EnemySpawner::_restoreTimerSet)
        .Field("_spawner", &EnemySpawner::_spawner)
        .Field("_spawnerData", &EnemySpawner::_spawnerData);
}

bool EnemySpawner::ScheduleIsWhole() const {
    if (!_spawnerData || _spawnerData->_waves.empty()) return false;
    const auto& waves = _spawnerData->_waves;
    bool everyWave =
        std::all_of(waves.begin(), waves.end(), [](const WaveOrder& entry) { return entry._wave; });
    // A last entry without a next wave keeps HandleWaveTimer from stepping past the end of the
    // vector.
    return everyWave && !waves.back()._hasNextWave;
}

void EnemySpawner::Start() {
    Initialize(_actor);
    if (!ScheduleIsWhole()) {
        // Followed anyway, it would read past its last entry; the nest stands idle instead.
        Engine::Log::Error("The spawner " + GetObject().Name() +
                               " has a schedule without waves or without an end; it releases nothing",
                           this);
        SetEnabled(false);
        return;
    }
    _startTimer = Wave()._startTimer;
    _waveTimerMax = Wave()._spawnTimerMax;
}

void EnemySpawner::HandleWaveTimer(float dt) {
    const WaveOrder& entry = _spawnerData->_waves[_currentWave];
    if (!entry._hasNextWave) return;
    _waveTimer += dt;
    // _waveTimer is not reset on a change, so _time counts from the first update: with times 30
    // and 50, the second wave lasts 20 seconds. The clock also runs during the start delay and
    // while the nest is dead.
    if (_waveTimer >= entry._time) {
        ++_currentWave;
        _waveTimerMax = Wave()._spawnTimerMax;
    }
}

void EnemySpawner::Update() {
    if (!_init || _isPaused) return;
    Actor::Update();
    float dt = Engine::Time::DeltaTime();
    HandleWaveTimer(dt);
    if (!_hasStarted) {
        _startTimer -= dt;
        if (_startTimer <= 0) _hasStarted = true;
    } else if (_isDead) {
        _restoreTimer -= dt;
        if (_restoreTimer <= 0) Restore();
    } else if (_spawnTimer >= 0) {
        _spawnTimer -= dt;
    } else {
        SpawnEnemy();
    }
}

void EnemySpawner::SpawnEnemy() {
    if (_isAnimNotNull) _anim->SetTrigger(SpawnHash);
    const WaveData& wave = Wave();
    _spawner->SpawnEnemy(wave._actorData);
    _spawnTimer = _waveTimerMax + Engine::Random::Gameplay().Range(0.0f, wave._spawnTimerRandom);
    // The minimum is tested before the subtraction: from 2.0, with minimum 1.0 and degradation
    // 0.3, the interval goes to 1.7, 1.4, 1.1 and 0.8 and then stays there.
    if (_waveTimerMax >= wave._spawnTimerMinimum) _waveTimerMax -= wave._spawnTimerDegradation;
}

void EnemySpawner::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (_isDead) return;
    auto* shot = other.GetObject().GetComponent<Projectile>();
    if (!shot || !shot->InFlight()) return;  // a spent shot hits nothing more
    Damage(shot->Damage(), Ailments::None, false);
    shot->DidHit(false);
}

void EnemySpawner::Die() {
    if (_isAnimNotNull) _anim->SetBool(IsDestroyedHash, true);
    _isDead = true;
    // Update counts this down and then calls Restore; _spawnTimer stands still meanwhile and
    // resumes where it was.
    _restoreTimer = _restoreTimerSet;
    IFrames().StopIFrames();
}

void EnemySpawner::Restore() {
    if (_isAnimNotNull) _anim->SetBool(IsDestroyedHash, false);
    _isDead = false;
    _hp = _actor->_hp;
}

}  // namespace Morvanthel
