/*
 * Registers the types behind a run with Engine::TypeRegistry, each under a fixed text name and as
 * a component, an asset or a record. It keeps no state of its own. The name is separate from the
 * C++ type, so renaming a class does not change it.
 */
#include "game/skills/RunDataTypes.h"

#include "engine/data/Schema.h"
#include "game/avatar/Stats.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/RewardObject.h"
#include "game/saving/MorvanthelSaveData.h"
#include "game/skills/PickupSkill.h"
#include "game/skills/SkillManager.h"
#include "game/skills/XpOrb.h"

namespace Morvanthel {

void RegisterRunDataTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Stats>("Stats");
    TypeRegistry::Asset<CharacterData>("CharacterData");
    TypeRegistry::Asset<GunData>("GunData");
    TypeRegistry::Record<StatData>("StatData");

    TypeRegistry::Asset<SkillData>("SkillData");
    // The two stat entries are records because SkillData holds them by value in its lists, while a
    // skill itself is shared through pointers.
    TypeRegistry::Record<StatMultiplier>("StatMultiplier");
    TypeRegistry::Record<StatAddition>("StatAddition");
    TypeRegistry::Component<SkillManager>("SkillManager");
    TypeRegistry::Component<XpOrb>("XpOrb");
    TypeRegistry::Component<PickupSkill>("PickupSkill");

    TypeRegistry::Asset<Halvo::Inventory::InventoryItem>("InventoryItem");
    TypeRegistry::Record<Halvo::Inventory::InventorySlot>("InventorySlot");
    TypeRegistry::Component<Halvo::Inventory::Inventory>("Inventory");
    TypeRegistry::Component<Halvo::Inventory::InventoryMenu>("InventoryMenu");
    TypeRegistry::Component<Halvo::Inventory::InventoryMenuSlot>("InventoryMenuSlot");
    TypeRegistry::Component<Halvo::Inventory::RewardObject>("RewardObject");

    TypeRegistry::Record<MorvanthelSaveData>("MorvanthelSaveData");
    TypeRegistry::Record<DeathPoint>("DeathPoint");
    // These two names carry their namespace, unlike the inventory types above, which are
    // registered under the bare class name.
    TypeRegistry::Record<Halvo::Saving::InventorySaveData>("Halvo::Saving::InventorySaveData");
    TypeRegistry::Record<Halvo::Saving::ItemSaveSlots>("Halvo::Saving::ItemSaveSlots");
}

}  // namespace Morvanthel
