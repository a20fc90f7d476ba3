/*
 * Moves a sealed arena through its states and counts broken arenas to open further ones. PrimeGaol
 * arms an arena, the trigger handler closes it around the avatar, and from then on Update advances
 * the state, together with the enemy's death event. One timer serves both the entrance and the
 * breaking countdown, as an arena is never in both states. Each break is reported to the manager,
 * which arms later arenas through the same PrimeGaol.
 */
#include "game/spawning/Evergaol.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorRun.h"
#include "game/actors/Enemy.h"
#include "game/spawning/Spawner.h"

namespace Morvanthel {

namespace {
void Trigger(const Engine::Ref<Engine::Animator>& anim, const char* name) {
    if (auto* animator = anim.Get()) animator->SetTrigger(name);
}
void Play(const Engine::Ref<Engine::AudioSource>& source) {
    if (auto* audio = source.Get()) audio->Play();
}
void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (auto* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void Evergaol::Describe(Engine::Schema<Evergaol>& type) {
    type.Field("_anim", &Evergaol::_anim)
        .Field("_spawner", &Evergaol::_spawner)
        .Field("_data", &Evergaol::_data)
        .Field("_wall", &Evergaol::_wall)
        .Field("_evergaolManager", &Evergaol::_evergaolManager)
        .Field("_evergaolStartSFX", &Evergaol::_evergaolStartSFX)
        .Field("_evergaolBrokenSFX", &Evergaol::_evergaolBrokenSFX)
        .Field("_state", &Evergaol::_state)
        .Operation("PrimeGaol", &Evergaol::PrimeGaol);
}

void Evergaol::PrimeGaol() {
    _state = EverGaolState::Primed;
    Trigger(_anim, "Primed");
}

// Objects are compared by address, so enemies and projectiles crossing the trigger do nothing.
// EnterEverknight leaves Primed at once, which makes a repeated entry harmless.
void Evergaol::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (_state != EverGaolState::Primed) return;
    ActorRun* run = ActorRun::Current();
    if (run && &other.GetObject() == &run->Avatar()) EnterEverknight();
}

void Evergaol::EnterEverknight() {
    _state = EverGaolState::Entrance;
    Show(_wall, true);
    // The animator's "Active" trigger fires with the Entrance state, before there is an enemy; the
    // state of that name follows in SpawnEnemy.
    Trigger(_anim, "Active");
    Play(_evergaolStartSFX);
    _breakTimer = EntranceTime;
}

void Evergaol::SpawnEnemy() {
    Enemy& enemy = _spawner->SpawnEnemy(_data);
    _actor = Engine::Ref<Enemy>(enemy);
    enemy.OnDie().Add(this, &Evergaol::OnDie);
    _state = EverGaolState::Active;
}

void Evergaol::OnDie() {
    // Leaving Active here stops the check in Update from reporting the same death again on the
    // next frame.
    _state = EverGaolState::Broken;
    _evergaolManager->EvergaolBroken();
    _breakTimer = BreakTime;
    Play(_evergaolBrokenSFX);
}

void Evergaol::DestroyEvergaol() {
    Show(_wall, false);
    _state = EverGaolState::Destroyed;
    // The animator's "Broken" trigger goes with the Destroyed state; the sound and the manager's
    // count came BreakTime earlier, in OnDie.
    Trigger(_anim, "Broken");
}

void Evergaol::Update() {
    float dt = Engine::Time::DeltaTime();
    switch (_state) {
        case EverGaolState::Entrance:
            _breakTimer -= dt;
            // Zero counts as elapsed: with frames of 0.25 s the timer runs 1, 0.75, 0.5, 0.25, 0
            // and the fourth step releases the enemy.
            if (!(_breakTimer > 0)) SpawnEnemy();
            break;
        case EverGaolState::Active: {
            // An enemy removed without dying (a fence, the avatar's touch) raises no death
            // event; the arena must still open rather than keep the avatar sealed in.
            Enemy* enemy = _actor.Get();
            if (!enemy || enemy->IsDead()) OnDie();
            break;
        }
        case EverGaolState::Broken:
            _breakTimer -= dt;
            if (!(_breakTimer > 0)) DestroyEvergaol();
            break;
        default:
            break;
    }
}

void EvergaolManager::Describe(Engine::Schema<EvergaolManager>& type) {
    type.Field("_secondGaols", &EvergaolManager::_secondGaols)
        .Field("_finalGaol", &EvergaolManager::_finalGaol);
}

void EvergaolManager::EvergaolBroken() {
    ++_evergaolsBroken;
    // Tested for equality so that the ring is primed once, on the fourth break; the fifth leaves
    // it alone.
    if (_evergaolsBroken == SecondRingAt)
        for (auto& gaol : _secondGaols)
            if (auto* arena = gaol.Get()) arena->PrimeGaol();
    if (_evergaolsBroken == FinalAt)
        if (auto* arena = _finalGaol.Get()) arena->PrimeGaol();
}

}  // namespace Morvanthel
