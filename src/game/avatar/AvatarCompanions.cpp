/*
 * Small components around the avatar: one forwards the end of a roll to the player, the others
 * show their object for a short pulse and may push enemies while it is up.
 */
#include "game/avatar/AvatarCompanions.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Time.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"

namespace Morvanthel {

void EventSetter::Describe(Engine::Schema<EventSetter>& type) {
    type.Field("_player", &EventSetter::_player).Operation("OnEndRoll", &EventSetter::OnEndRoll);
}

void EventSetter::OnEndRoll() {
    if (Player* player = _player.Get()) player->EndRoll();
}

void PulseObject::StartPulse() {
    // Set, not added, so starting again mid-pulse restarts the full 0.2 seconds.
    _timer = PulseSeconds;
    GetObject().SetActive(true);
}

void PulseObject::Update() {
    _timer -= Engine::Time::DeltaTime();
    if (_timer < 0) GetObject().SetActive(false);
}

void Knockbacker::Describe(Engine::Schema<Knockbacker>& type) { type.Field("_force", &Knockbacker::_force); }

void Knockbacker::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Colliders without a RunActor, and actors that are not enemies, are ignored.
    if (RunActor* actor = other.GetComponent<RunActor>(); actor && actor->IsEnemy())
        actor->AddKnockback(_force);
}

void BurnField::Describe(Engine::Schema<BurnField>&) {}

}  // namespace Morvanthel
