/*
 * Turns an explosion rank into one of three effects and spawns it where this object stands. A
 * caller gives the rank itself, or AvatarRank to have it read from the avatar's stat block at that
 * moment.
 */
#include "game/weapons/BlastSpawner.h"

#include "engine/scene/Object.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"

namespace Morvanthel {

void BlastSpawner::Describe(Engine::Schema<BlastSpawner>& type) {
    type.Field("_explosionSmallData", &BlastSpawner::_explosionSmallData)
        .Field("_explosionMediumData", &BlastSpawner::_explosionMediumData)
        .Field("_explosionLargeData", &BlastSpawner::_explosionLargeData);
}

void BlastSpawner::Explode(int rank) {
    if (rank == AvatarRank) {
        Stats* stats = RunServices::AvatarStats();
        // Without a stat block the rank falls back to 0, so the small explosion still plays.
        rank = stats ? stats->ExplosiveRank() : 0;
    }
    const Effects::EffectData* effect = nullptr;
    switch (rank) {
        case 0:
            effect = _explosionSmallData.get();
            break;
        case 1:
            effect = _explosionMediumData.get();
            break;
        case 2:
            effect = _explosionLargeData.get();
            break;
        default:
            return;
    }
    // An effect slot left unset plays nothing, just like an unlisted rank.
    if (effect) Effects::EffectsManager::SpawnEffect(effect->GetFullID(), GetObject().Position());
}

}  // namespace Morvanthel
