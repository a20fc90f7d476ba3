/*
 * Picks an animator state from the record of the projectile each time the component is enabled.
 * The record must therefore be in place before the object is activated, an order that
 * Projectile::Setup keeps.
 */
#include "game/weapons/ElementLook.h"

#include "engine/animation/Animator.h"
#include "game/weapons/Projectile.h"

namespace Morvanthel {

void ElementLook::Describe(Engine::Schema<ElementLook>& type) {
    type.Field("_animator", &ElementLook::_animator).Field("_projectile", &ElementLook::_projectile);
}

void ElementLook::OnEnable() {
    Engine::Animator* animator = _animator.Get();
    Projectile* projectile = _projectile.Get();
    if (!animator || !projectile) return;
    const BulletData& data = projectile->Data();
    // The first match wins: a shot with both earth and air plays "Earth".
    const char* state = data._fire    ? "Fire"
                        : data._earth ? "Earth"
                        : data._water ? "Water"
                        : data._air   ? "Air"
                                      : "Plain";
    animator->Play(state);
}

}  // namespace Morvanthel
