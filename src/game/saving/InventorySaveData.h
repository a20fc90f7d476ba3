#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "foundation/idsystem/IdGroup.h"
#include "game/inventory/InventoryItem.h"

namespace Halvo::Inventory {
class Inventory;
}

namespace Halvo::Saving {

/// One saved stack: the item's six-character full-id text and the quantity.
struct ItemSaveSlots {
    static void Describe(Engine::Schema<ItemSaveSlots>& type) {
        type.Field("_id", &ItemSaveSlots::_id).Field("_quantity", &ItemSaveSlots::_quantity);
    }

    std::string _id;
    int _quantity = 0;
};

/// An inventory as the cloud save keeps it: its stacks in slot order.
struct InventorySaveData {
    static void Describe(Engine::Schema<InventorySaveData>& type) {
        type.Field("_inventory", &InventorySaveData::_inventory);
    }

    /// The stacks as they stand (repeats and empty stacks included); an inventory without a
    /// list, or none at all, saves an empty array. Stacks without an item cannot be named and
    /// are left out.
    static InventorySaveData FromInventory(const Inventory::Inventory* inventory);
    /// One stack per saved entry, in order and unmerged; an id that names no item of the
    /// catalogue gives a stack without an item.
    std::vector<Inventory::InventorySlot> ToSlots(const ID::IdGroup* catalogue) const;

    std::vector<ItemSaveSlots> _inventory;
};

}  // namespace Halvo::Saving
