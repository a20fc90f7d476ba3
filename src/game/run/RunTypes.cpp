/*
 * Registers the component classes of the run and its world with the engine's type registry, each
 * under a text name spelled like its class.
 */
#include "game/run/RunTypes.h"

#include "engine/data/Schema.h"
#include "game/run/DeathPointObject.h"
#include "game/run/RoundManager.h"
#include "game/run/RunPortal.h"
#include "game/run/ScoreManager.h"
#include "game/world/BgmManager.h"
#include "game/world/BiomeManager.h"
#include "game/world/CameraController.h"
#include "game/world/CorruptionOrb.h"
#include "game/world/FirePillar.h"

namespace Morvanthel {

void RegisterRunTypes() {
    using Engine::TypeRegistry;
    // The class and its text name are given separately, so renaming a class leaves the registered
    // name as it was. Data that refers to a component by name depends on that text, and a new
    // component needs its own entry.
    TypeRegistry::Component<RoundManager>("RoundManager");
    TypeRegistry::Component<ScoreManager>("ScoreManager");
    TypeRegistry::Component<RunPortal>("RunPortal");
    TypeRegistry::Component<DeathPointObject>("DeathPointObject");
    TypeRegistry::Component<CameraController>("CameraController");
    TypeRegistry::Component<OneTimeScreenShake>("OneTimeScreenShake");
    TypeRegistry::Component<BgmManager>("BgmManager");
    TypeRegistry::Component<BiomeManager>("BiomeManager");
    TypeRegistry::Component<Rotator>("Rotator");
    TypeRegistry::Component<FirePillar>("FirePillar");
    TypeRegistry::Component<FireSteps>("FireSteps");
    TypeRegistry::Component<CorruptionOrb>("CorruptionOrb");
    TypeRegistry::Component<Summon>("Summon");
}

}  // namespace Morvanthel
