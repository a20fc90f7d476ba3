/*
 * Removes a living, non-boss enemy on contact and spawns the hit effect, if one is set, at the
 * position read before the removal.
 */
#include "game/actors/Fence.h"

#include "engine/physics/Collider2D.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "game/actors/Enemy.h"

namespace Morvanthel {

void Fence::OnTriggerEnter2D(Engine::Collider2D& other) {
    auto* enemy = other.GetObject().GetComponent<Enemy>();
    if (!enemy || enemy->IsBoss() || enemy->IsDead()) return;
    glm::vec3 position = enemy->GetObject().Position();
    enemy->InstaKill();
    if (_hitEffect) Effects::EffectsManager::SpawnEffect(_hitEffect->GetFullID(), position);
}

}  // namespace Morvanthel
