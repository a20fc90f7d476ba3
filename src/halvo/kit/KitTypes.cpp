/*
 * Ties the kit's classes to the names under which the engine's type registry knows them. Data
 * assets come first, then scene components, and last the scripts of the individual cartridges,
 * which register themselves through a function of their own.
 */
#include "halvo/kit/KitTypes.h"

#include "engine/data/Schema.h"
#include "halvo/kit/AnimatorController.h"
#include "halvo/kit/CameraController.h"
#include "halvo/kit/EnemyChecker.h"
#include "halvo/kit/GroundChecker.h"
#include "halvo/kit/HalvoActor.h"
#include "halvo/kit/HalvoActorData.h"
#include "halvo/kit/HalvoActorSpawner.h"
#include "halvo/kit/IFrameManager.h"
#include "halvo/kit/ItemSpawner.h"
#include "halvo/kit/Level.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/MovementConfig.h"
#include "halvo/kit/Parallax.h"
#include "halvo/kit/ParallaxLayer.h"
#include "halvo/kit/ParallaxLayerData.h"
#include "halvo/kit/Pickup.h"
#include "halvo/kit/PlatformMovement.h"
#include "halvo/kit/PostProcessProfile.h"
#include "halvo/kit/ScoreManager.h"
#include "halvo/kit/SkinCard.h"
#include "halvo/kit/StandaloneConsole.h"
#include "halvo/kit/UI.h"
#include "halvo/kit/cartridges/CartridgeScripts.h"

namespace Halvo {

// A new kit asset or component needs its own line here, with its header included above. The
// template argument selects the C++ class and the string is the registered name, so renaming a
// class does not change the name, while editing a string does.
void RegisterKitTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Asset<HalvoActorData>("HalvoActorData");
    TypeRegistry::Asset<AIListenerData>("AIListenerData");
    TypeRegistry::Asset<LevelData>("LevelData");
    TypeRegistry::Asset<MovementConfig>("MovementConfig");
    TypeRegistry::Asset<ParallaxLayerData>("ParallaxLayerData");
    TypeRegistry::Asset<PostProcessProfile>("PostProcessProfile");
    TypeRegistry::Asset<SkinCard>("SkinCard");
    TypeRegistry::Component<LevelLoader>("LevelLoader");
    TypeRegistry::Component<Level>("Level");
    TypeRegistry::Component<LevelObject>("LevelObject");
    // The registered name need not equal the class name: this one, IFrameManager and
    // CameraController carry a Halvo prefix that their classes lack.
    TypeRegistry::Component<ScoreManager>("HalvoScoreManager");
    TypeRegistry::Component<UI>("UI");
    TypeRegistry::Component<CameraAnchor>("CameraAnchor");
    TypeRegistry::Component<HalvoActor>("HalvoActor");
    TypeRegistry::Component<HalvoActorSpawner>("HalvoActorSpawner");
    TypeRegistry::Component<IFrameManager>("HalvoIFrameManager");
    TypeRegistry::Component<AnimatorController>("AnimatorController");
    TypeRegistry::Component<EnemyChecker>("EnemyChecker");
    TypeRegistry::Component<GroundChecker>("GroundChecker");
    TypeRegistry::Component<DamageObject>("DamageObject");
    TypeRegistry::Component<PlatformMovement>("PlatformMovement");
    TypeRegistry::Component<CameraController>("HalvoCameraController");
    TypeRegistry::Component<Pickup>("Pickup");
    TypeRegistry::Component<ItemSpawner>("ItemSpawner");
    // Each spawner kind is registered under its own name, although its Describe already takes in
    // the fields of ItemSpawner through Base.
    TypeRegistry::Component<RandomizedItemSpawner>("RandomizedItemSpawner");
    TypeRegistry::Component<TimedItemSpawner>("TimedItemSpawner");
    TypeRegistry::Component<RegenerativeItemSpawner>("RegenerativeItemSpawner");
    TypeRegistry::Component<Parallax>("Parallax");
    TypeRegistry::Component<ParallaxLayer>("ParallaxLayer");
    TypeRegistry::Component<StandaloneConsole>("StandaloneConsole");
    RegisterCartridgeScripts();
}

}  // namespace Halvo
