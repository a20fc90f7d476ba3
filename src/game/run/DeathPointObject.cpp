/*
 * Takes the death marker from hidden, to shown when the run's survival time reaches the stored
 * one, to shattered by projectile hits. Update drives the appearance and the trigger callback the
 * damage. _deathPointPlaced stops Update once the marker is up, and _damage stops further hits
 * once it has reached the limit.
 */
#include "game/run/DeathPointObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/saving/MorvanthelSaveData.h"
#include "game/session/GameManager.h"
#include "game/weapons/Projectile.h"

namespace Morvanthel {

void DeathPointObject::Describe(Engine::Schema<DeathPointObject>& type) {
    type.Field("_deathObject", &DeathPointObject::_deathObject)
        .Field("_anim", &DeathPointObject::_anim)
        .Field("_damageData", &DeathPointObject::_damageData)
        .Field("_shatterData", &DeathPointObject::_shatterData)
        .Field("_onDestroy", &DeathPointObject::_onDestroy)
        .Field("_damage", &DeathPointObject::_damage)
        .Field("_deathPointPlaced", &DeathPointObject::_deathPointPlaced)
        .Operation("Activate", &DeathPointObject::Activate)
        .Operation("Deactivate", &DeathPointObject::Deactivate);
}

void DeathPointObject::Start() {
    if (Engine::Object* visible = _deathObject.Get()) visible->SetActive(false);
    _deathPointPlaced = false;
}

void DeathPointObject::Update() {
    GameManager* manager = GameManager::Instance();
    RoundManager* run = RoundManager::Instance();
    if (!manager || !run || _deathPointPlaced) return;
    const DeathPoint& stored = manager->SaveData._deathPoint;
    Morvanthel::ScoreManager* score = run->ScoreManager();
    // A negative stored time never places the marker. With a stored time of 95, the first update
    // that finds TimeSurvived at 95 or more does.
    if (stored.Time >= 0 && score && score->TimeSurvived >= stored.Time) Activate();
}

void DeathPointObject::Activate() {
    if (Engine::Object* visible = _deathObject.Get()) visible->SetActive(true);
    _deathPointPlaced = true;
}

// Leaves _deathPointPlaced set, so Update does not bring the marker back. It does not look at the
// damage: a direct call hands over the points as well.
void DeathPointObject::Deactivate() {
    if (Engine::Object* visible = _deathObject.Get()) visible->SetActive(false);
    if (RoundManager* run = RoundManager::Instance()) run->TakeDeathPoints();
    PlayEffect(_shatterData);
    if (Engine::Object* shards = _onDestroy.Get()) shards->SetActive(true);
}

void DeathPointObject::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Object& object = other.GetObject();
    // After the fourth hit, later shots return here without being told of a hit, and the points
    // are not taken again by this path.
    if (object.Tag() != "Projectile" || _damage >= HitsToShatter) return;
    Projectile* shot = object.GetComponent<Projectile>();
    if (shot && !shot->InFlight()) return;  // spent: it hits nothing more
    _damage += 1;
    if (shot) shot->DidHit(false);
    if (Engine::Animator* anim = _anim.Get()) anim->SetInteger("Damage", _damage);
    // Hits 1 to 3 play the damage effect; hit 4 plays only the shatter effect, through Deactivate.
    if (_damage >= HitsToShatter)
        Deactivate();
    else
        PlayEffect(_damageData);
}

// An unset effect plays nothing. For a marker at (2, 3, 0) the effect spawns at (2, 4.5, 0).
void DeathPointObject::PlayEffect(const std::shared_ptr<Effects::EffectData>& effect) const {
    if (effect)
        Effects::EffectsManager::SpawnEffect(effect->GetFullID(),
                                             GetObject().Position() + glm::vec3(0, EffectHeight, 0));
}

}  // namespace Morvanthel
