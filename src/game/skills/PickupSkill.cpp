/*
 * Tracks whether a pickup is taken and removes its object in one of two ways: the countdown in
 * Update, or a delayed task started by TakePickup. Awake fills the countdown before Update first
 * reads it. Both ways can be under way at once, and the earlier one ends the object.
 */
#include "game/skills/PickupSkill.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/effects/EffectsManager.h"

namespace Morvanthel {
namespace {

Engine::Task<void> DestroyLater(Engine::Ref<Engine::Object> object, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Looked up again after the wait, because the countdown may have destroyed the object in the
    // meantime.
    if (auto* target = object.Get()) Engine::World::Get().Destroy(*target);
}

}  // namespace

void PickupSkill::Describe(Engine::Schema<PickupSkill>& type) {
    type.Field("_effect", &PickupSkill::_effect)
        .Field("_onPickup", &PickupSkill::_onPickup)
        .Field("_onRespawn", &PickupSkill::_onRespawn)
        .Field("_destroyOnPickup", &PickupSkill::_destroyOnPickup)
        .Field("_destroyTime", &PickupSkill::_destroyTime)
        .Field("_timeout", &PickupSkill::_timeout)
        .Field("_timeoutTime", &PickupSkill::_timeoutTime)
        .Field("_skill", &PickupSkill::_skill)
        .Field("_timer", &PickupSkill::_timer)
        .Operation("TakePickup", &PickupSkill::TakePickup)
        .Operation("Respawn", &PickupSkill::Respawn);
}

void PickupSkill::Awake() {
    if (_timeout) _timer = _timeoutTime;
}

void PickupSkill::Update() {
    if (!_timeout) return;
    _timer -= Engine::Time::DeltaTime();
    if (_timer < 0) Engine::World::Get().Destroy(GetObject());
}

void PickupSkill::TakePickup() {
    // Set before the event is raised, so handlers already see Taken() as true; Respawn keeps the
    // same order.
    _taken = true;
    _onPickup.Raise();
    if (_effect) Effects::EffectsManager::SpawnEffect(_effect->GetFullID(), GetObject().Position());
    if (_destroyOnPickup) Run(DestroyLater(GetObjectRef(), _destroyTime));
}

void PickupSkill::Respawn() {
    _taken = false;
    _onRespawn.Raise();
}

}  // namespace Morvanthel
