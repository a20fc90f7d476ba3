/*
 * Enters the actor, spawning and arena types into the engine's type registry, each under a string
 * name and as an asset, a record or a component. The names are literals of their own, so renaming
 * a C++ class does not change the name it is registered under.
 */
#include "game/actors/ActorTypes.h"

#include "engine/data/Schema.h"
#include "game/actors/Actor.h"
#include "game/actors/AilmentHandler.h"
#include "game/actors/BiomeDetector.h"
#include "game/actors/DamageField.h"
#include "game/actors/Enemy.h"
#include "game/actors/Fence.h"
#include "game/actors/IFrameManager.h"
#include "game/actors/Obstacle.h"
#include "game/spawning/EnemySpawner.h"
#include "game/spawning/Evergaol.h"
#include "game/spawning/ObstacleRandomizer.h"
#include "game/spawning/Spawner.h"
#include "game/spawning/WaveData.h"

namespace Morvanthel {

void RegisterActorTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Asset<ActorData>("ActorData");
    TypeRegistry::Asset<WaveData>("WaveData");
    TypeRegistry::Record<WaveOrder>("WaveOrder");
    TypeRegistry::Asset<SpawnerData>("SpawnerData");
    // The base class has an entry of its own beside `Enemy`, which derives from it.
    TypeRegistry::Component<Actor>("Actor");
    TypeRegistry::Component<IFrameManager>("IFrameManager");
    TypeRegistry::Component<AilmentHandler>("AilmentHandler");
    TypeRegistry::Component<Enemy>("Enemy");
    TypeRegistry::Component<Obstacle>("Obstacle");
    TypeRegistry::Component<Fence>("Fence");
    TypeRegistry::Component<DamageField>("DamageField");
    TypeRegistry::Component<BiomeDetector>("BiomeDetector");
    // Declared in BiomeDetector.h next to the detector that looks it up, which is why no include
    // carries its name.
    TypeRegistry::Component<Biome>("Biome");
    TypeRegistry::Component<Spawner>("Spawner");
    TypeRegistry::Component<EnemySpawner>("EnemySpawner");
    TypeRegistry::Component<Evergaol>("Evergaol");
    TypeRegistry::Component<EvergaolManager>("EvergaolManager");
    TypeRegistry::Component<ObstacleRandomizer>("ObstacleRandomizer");
    TypeRegistry::Component<PickupInventoryItem>("PickupInventoryItem");
}

}  // namespace Morvanthel
