/*
 * Describes the save record's fields and turns inventories into id-and-quantity entries and back,
 * so that items themselves are not stored but looked up again by id in a catalogue.
 */
#include "game/inventory/Inventory.h"
#include "game/saving/InventorySaveData.h"
#include "game/saving/MorvanthelSaveData.h"

namespace Morvanthel {

void MorvanthelSaveData::Describe(Engine::Schema<MorvanthelSaveData>& type) {
    using M = MorvanthelSaveData;
    type.Field("_isEmpty", &M::_isEmpty)
        .Field("_dateTime", &M::_dateTime)
        .Field("_corruptionPoints", &M::_corruptionPoints)
        .Field("_enemiesDefeated", &M::_enemiesDefeated)
        .Field("_deaths", &M::_deaths)
        .Field("_newGamePlusLevelShort", &M::_newGamePlusLevelShort)
        .Field("_newGamePlusLevelLong", &M::_newGamePlusLevelLong)
        .Field("_deathPoint", &M::_deathPoint)
        .Field("_inventory", &M::_inventory)
        .Field("_foodInventory", &M::_foodInventory)
        .Field("_weaponInventory", &M::_weaponInventory)
        .Field("_armorInventory", &M::_armorInventory);
}

}  // namespace Morvanthel

namespace Halvo::Saving {

InventorySaveData InventorySaveData::FromInventory(const Inventory::Inventory* inventory) {
    InventorySaveData saved;
    // A null inventory, or one without a slot list, gives an empty record, the same as an
    // inventory that holds nothing.
    if (!inventory || !inventory->Slots()) return saved;
    for (auto& slot : *inventory->Slots())
        if (slot.Item()) saved._inventory.push_back({slot.Item()->GetFullIDString(), slot.Quantity()});
    return saved;
}

std::vector<Inventory::InventorySlot> InventorySaveData::ToSlots(const ID::IdGroup* catalogue) const {
    std::vector<Inventory::InventorySlot> slots;
    for (auto& entry : _inventory) {
        // The item stays null without a catalogue, yet the stack is still added, so the result has
        // one slot per saved entry, in order and with its quantity: three entries give three
        // slots.
        std::shared_ptr<Inventory::InventoryItem> item;
        if (catalogue) item = catalogue->GetObjectAs<Inventory::InventoryItem>(entry._id);
        slots.emplace_back(std::move(item), entry._quantity);
    }
    return slots;
}

}  // namespace Halvo::Saving
