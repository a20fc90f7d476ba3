/*
 * Enters the platformer cartridges' eight component types in the engine's type registry, each
 * under its own class name.
 */
#include "halvo/kit/cartridges/CartridgeScripts.h"

#include "engine/data/Schema.h"
#include "halvo/kit/cartridges/Chooser.h"
#include "halvo/kit/cartridges/LevelProps.h"
#include "halvo/kit/cartridges/Runner.h"
#include "halvo/kit/cartridges/RunnerGame.h"
#include "halvo/kit/cartridges/Walker.h"

namespace Halvo {

void RegisterCartridgeScripts() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Runner>("Runner");
    TypeRegistry::Component<Walker>("Walker");
    TypeRegistry::Component<RunnerGame>("RunnerGame");
    TypeRegistry::Component<BumpBlock>("BumpBlock");
    TypeRegistry::Component<GoalFlag>("GoalFlag");
    TypeRegistry::Component<Presence>("Presence");
    // Chooser, the base of the two screens below, is left out because its Choose is pure virtual
    // and it can't be instantiated.
    TypeRegistry::Component<DifficultyScreen>("DifficultyScreen");
    TypeRegistry::Component<MapScreen>("MapScreen");
}

}  // namespace Halvo
