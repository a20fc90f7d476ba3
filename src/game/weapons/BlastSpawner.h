#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Effects {
class EffectData;
}

namespace Morvanthel {

/// Plays an explosion of one of three sizes where a projectile ends; the explosions' own damage
/// fields do the hurting.
class BlastSpawner : public Engine::Component {
public:
    static constexpr int AvatarRank = -1;  ///< Stands for the avatar's explosive rank.

    static void Describe(Engine::Schema<BlastSpawner>& type);

    /// Rank 0 small, 1 medium, 2 large; any other rank plays nothing.
    void Explode(int rank);

private:
    std::shared_ptr<Effects::EffectData> _explosionSmallData;
    std::shared_ptr<Effects::EffectData> _explosionMediumData;
    std::shared_ptr<Effects::EffectData> _explosionLargeData;
};

}  // namespace Morvanthel
