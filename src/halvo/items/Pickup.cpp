/*
 * Runs a pickup's life: Awake loads an optional countdown, Update spends it and destroys the
 * object when it runs out, and TakePickup and Respawn switch the taken flag and raise the matching
 * event. Taking it can also spawn an effect and schedule the object's removal.
 */
#include "halvo/items/Pickup.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"

namespace Halvo {
namespace {

// Holds a reference, not a pointer, because the object may be gone by the time the wait ends; it
// is looked up again before being destroyed.
Engine::Task<void> DestroyLater(Engine::Ref<Engine::Object> object, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (auto* target = object.Get()) Engine::World::Get().Destroy(*target);
}

}  // namespace

void Pickup::Describe(Engine::Schema<Pickup>& type) {
    type.Field("_effect", &Pickup::_effect)
        .Field("_onPickup", &Pickup::_onPickup)
        .Field("_onRespawn", &Pickup::_onRespawn)
        .Field("_destroyOnPickup", &Pickup::_destroyOnPickup)
        .Field("_destroyTime", &Pickup::_destroyTime)
        .Field("_timeout", &Pickup::_timeout)
        .Field("_timeoutTime", &Pickup::_timeoutTime)
        .Field("PickupId", &Pickup::_pickupId)
        .Field("_timer", &Pickup::_timer)
        .Field("Taken", &Pickup::_taken)
        .Operation("TakePickup", &Pickup::TakePickup)
        .Operation("Respawn", &Pickup::Respawn);
}

void Pickup::Awake() {
    // Replaces any value the described _timer field held, so _timeoutTime alone sets the lifetime.
    if (_timeout) _timer = _timeoutTime;
}

void Pickup::Update() {
    if (!_timeout) return;
    _timer -= Engine::Time::DeltaTime();
    if (_timer < 0) Engine::World::Get().Destroy(GetObject());
}

void Pickup::TakePickup() {
    // Set before the event is raised, so listeners already find the pickup taken.
    _taken = true;
    _onPickup.Raise();
    if (_effect) Effects::EffectsManager::SpawnEffect(_effect->GetFullID(), GetObject().Position());
    if (_destroyOnPickup) Run(DestroyLater(GetObjectRef(), _destroyTime));
}

void Pickup::Respawn() {
    _taken = false;
    _onRespawn.Raise();
}

}  // namespace Halvo
