/*
 * Runs a collectable through being taken, respawned and removed. TakePickup marks it, raises the
 * event, spawns the optional effect and may start a delayed removal. Independently of that, Awake
 * and Update run a countdown that destroys the object when a timeout is enabled.
 */
#include "halvo/kit/Pickup.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/effects/EffectsManager.h"

namespace Halvo {

void Pickup::Describe(Engine::Schema<Pickup>& type) {
    type.Field("_effect", &Pickup::_effect)
        .Field("_onPickup", &Pickup::_onPickup)
        .Field("_onRespawn", &Pickup::_onRespawn)
        .Field("_destroyOnPickup", &Pickup::_destroyOnPickup)
        .Field("_destroyTime", &Pickup::_destroyTime)
        .Field("_timeout", &Pickup::_timeout)
        .Field("_timeoutTime", &Pickup::_timeoutTime)
        .Field("PickupId", &Pickup::_pickupId)
        .Operation("TakePickup", &Pickup::TakePickup)
        .Operation("Respawn", &Pickup::Respawn);
}

void Pickup::Awake() {
    if (_timeout) _timer = _timeoutTime;
}

void Pickup::Update() {
    if (!_timeout) return;
    _timer -= Engine::Time::DeltaTime();
    // The test is strict, so a timer at exactly 0 lasts one more frame.
    if (_timer < 0) Engine::Destroy(GetObject());
}

void Pickup::TakePickup() {
    // Set before the event is raised, so callbacks that ask Taken() already get true.
    _taken = true;
    _onPickup.Raise();
    if (_effect) Effects::EffectsManager::SpawnEffect(_effect->GetFullID(), GetObject().Position());
    if (_destroyOnPickup) Run(DestroyAfter(_destroyTime));
}

void Pickup::Respawn() {
    _taken = false;
    _onRespawn.Raise();
}

Engine::Task<void> Pickup::DestroyAfter(float seconds) {
    // Zero or a negative delay skips the wait altogether.
    if (seconds > 0) co_await Engine::WaitSeconds(seconds);
    Engine::Destroy(GetObject());
}

}  // namespace Halvo
