/*
 * Hands each shot that enters the trigger to PowerIncrease; it needs both the Projectile tag and a
 * Projectile component.
 */
#include "game/weapons/WaterOrbs.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "game/weapons/Projectile.h"

namespace Morvanthel {

void WaterOrbs::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (other.GetObject().Tag() != "Projectile") return;
    if (auto* projectile = other.GetComponent<Projectile>()) projectile->PowerIncrease();
}

}  // namespace Morvanthel
