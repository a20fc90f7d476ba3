/*
 * Takes a prop from scene start to its death. Start initialises it from its own data object,
 * trigger contacts with a Projectile become damage, and Die either destroys the object or hands it
 * to LeaveRuin, which swaps the sprite and strips the parts that made it an actor. Both ways of
 * dying end in DropAndScore.
 */
#include "game/actors/Obstacle.h"

#include "engine/animation/Animator.h"
#include "engine/data/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/actors/ActorRun.h"
#include "game/actors/AilmentHandler.h"
#include "game/weapons/Projectile.h"

namespace Morvanthel {

void Obstacle::Describe(Engine::Schema<Obstacle>& type) {
    type.Base<Actor>()
        .Field("_dataObject", &Obstacle::_dataObject)
        .Field("_destroyedSprite", &Obstacle::_destroyedSprite);
}

void Obstacle::Start() {
    _defaultAnimSpeed = Engine::Random::Cosmetic().Range(MinAnimSpeed, MaxAnimSpeed);
    Initialize(_dataObject);
}

void Obstacle::OnTriggerEnter2D(Engine::Collider2D& other) {
    auto* shot = other.GetObject().GetComponent<Projectile>();
    if (!shot || !shot->InFlight()) return;  // a spent shot hits nothing more
    Damage(shot->Damage(), Ailments::All, shot->Crit);
    Ailment().AilmentCheck();
    // Asked after the damage and the ailment check, so the shot learns whether the prop is dead
    // once both are done.
    shot->DidHit(IsDead());
}

void Obstacle::Die() {
    // The flag is set before anything else happens, so a repeated call cannot drop loot or score
    // twice.
    if (_isDead) return;
    _isDead = true;
    if (_destroyedSprite)
        LeaveRuin();
    else
        Engine::Destroy(GetObject());
    DropAndScore();
}

void Obstacle::LeaveRuin() {
    Engine::Object& object = GetObject();
    if (auto* sprite = _sprite.Get()) sprite->SetSprite(_destroyedSprite);
    for (auto* collider : object.GetComponents<Engine::Collider2D>()) Engine::Destroy(*collider);
    if (auto* rigid = _rigid.Get()) Engine::Destroy(*rigid);
    if (auto* handler = _ailmentHandler.Get()) Engine::Destroy(handler->GetObject());
    Engine::Destroy(*this);
    if (auto* anim = _anim.Get()) Engine::Destroy(*anim);
    // Searches by registered type name, so this code needs no header of the tablet's class;
    // components without a registry entry are passed over.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component& component = object.ComponentAt(i);
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find(std::type_index(typeid(component)));
        if (type && type->Name() == TabletType) component.SetEnabled(false);
    }
}

}  // namespace Morvanthel
