/*
 * Hits an actor as it enters the trigger, with damage worked out from the avatar's current stats
 * at that moment, then raises the hit event.
 */
#include "game/actors/DamageField.h"

#include "engine/data/Numbers.h"
#include "engine/physics/Collider2D.h"
#include "game/actors/ActorRun.h"
#include "game/actors/Obstacle.h"
#include "game/avatar/Stats.h"

namespace Morvanthel {

void DamageField::Describe(Engine::Schema<DamageField>& type) {
    type.Field("_damageType", &DamageField::_damageType)
        .Field("_causedAilment", &DamageField::_causedAilment)
        .Field("_onHitEffect", &DamageField::_onHitEffect)
        .Field("_damageMultiplier", &DamageField::_damageMultiplier)
        .Field("_canHitObstacles", &DamageField::_canHitObstacles);
}

void DamageField::OnTriggerEnter2D(Engine::Collider2D& other) {
    auto* actor = other.GetObject().GetComponent<Actor>();
    if (!actor) return;
    if (!_canHitObstacles && dynamic_cast<Obstacle*>(actor)) return;
    const Stats& stats = ActorRun::Require().AvatarStats();
    // Halves go to the even neighbour: a damage of 5 at a multiplier of 0.5 makes 2.5 and lands as
    // 2, while 7 makes 3.5 and lands as 4.
    int damage = Engine::RoundHalfEven(float(stats.GetDamageType(_damageType)) * _damageMultiplier);
    actor->Damage(damage, _causedAilment, false);
    _onHitEffect.Raise();
}

}  // namespace Morvanthel
