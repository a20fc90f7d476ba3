#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

class ActorData;
class Enemy;

/// A spawn point: wave spawners, sealed arenas and audience invasions release their enemies
/// through it, somewhere within a couple of units of it.
class Spawner : public Engine::Component {
public:
    /// Farthest distance of a new enemy from the spawn point.
    static constexpr float SpawnRadius = 2;

    static void Describe(Engine::Schema<Spawner>&) {}

    /// Makes the data's enemy near the point and initialises it with the data.
    Enemy& SpawnEnemy(const std::shared_ptr<ActorData>& data);
    void SpawnEnemySimple(const std::shared_ptr<ActorData>& data) { SpawnEnemy(data); }
};

}  // namespace Morvanthel
