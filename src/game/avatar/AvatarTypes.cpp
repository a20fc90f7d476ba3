/*
 * Registers the avatar, gun and projectile types with the engine's type registry, each under a
 * text name that here equals its class name. It is one flat list without conditions, so a new type
 * of this group needs its include and its own entry.
 */
#include "game/avatar/AvatarTypes.h"

#include "engine/data/Schema.h"
#include "game/avatar/AvatarCompanions.h"
#include "game/avatar/DepthMovement.h"
#include "game/avatar/DesktopMovement.h"
#include "game/avatar/Player.h"
#include "game/avatar/TopDownMovement.h"
#include "game/weapons/BlastSpawner.h"
#include "game/weapons/BulletData.h"
#include "game/weapons/ElementLook.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunFire.h"
#include "game/weapons/HomingCollider.h"
#include "game/weapons/ObjectPoolManager.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/WaterOrbs.h"

namespace Morvanthel {

void RegisterAvatarTypes() {
    using Engine::TypeRegistry;
    // BulletData is registered as an asset, unlike the components that follow.
    TypeRegistry::Asset<BulletData>("BulletData");
    TypeRegistry::Component<Player>("Player");
    TypeRegistry::Component<TopDownMovement>("TopDownMovement");
    TypeRegistry::Component<DepthMovement>("DepthMovement");
    TypeRegistry::Component<DesktopMovement>("DesktopMovement");
    TypeRegistry::Component<EventSetter>("EventSetter");
    // Knockbacker and BurnField are registered one by one; their shared base PulseObject has no
    // entry, as it only supplies the countdown.
    TypeRegistry::Component<Knockbacker>("Knockbacker");
    TypeRegistry::Component<BurnField>("BurnField");
    TypeRegistry::Component<Gun>("Gun");
    TypeRegistry::Component<GunFire>("GunFire");
    TypeRegistry::Component<Projectile>("Projectile");
    TypeRegistry::Component<HomingCollider>("HomingCollider");
    TypeRegistry::Component<BlastSpawner>("BlastSpawner");
    TypeRegistry::Component<WaterOrbs>("WaterOrbs");
    TypeRegistry::Component<ElementLook>("ElementLook");
    TypeRegistry::Component<ObjectPoolManager>("ObjectPoolManager");
}

}  // namespace Morvanthel
