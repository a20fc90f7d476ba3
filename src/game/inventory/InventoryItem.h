#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "foundation/idsystem/IdObject.h"

namespace Morvanthel {
class SkillData;
}

namespace Halvo::Inventory {

/// An item the player can own: found in the item catalogue by its full-id text; food carries
/// the skill it grants when eaten at the start of a run.
class InventoryItem : public ID::IdObject {
public:
    static void Describe(Engine::Schema<InventoryItem>& type);

    std::string Title;
    std::shared_ptr<Engine::Sprite> Icon;
    int Price = 0;  ///< Kept for designers; nothing reads it.
    std::string Description;
    bool HasEffect = false;
    std::shared_ptr<Morvanthel::SkillData> Effect;
};

/// One stack of an item. The item may be absent when a saved id named no item.
class InventorySlot {
public:
    static void Describe(Engine::Schema<InventorySlot>& type);

    InventorySlot() = default;
    InventorySlot(std::shared_ptr<InventoryItem> item, int quantity)
        : _item(std::move(item)), _quantity(quantity) {}

    const std::shared_ptr<InventoryItem>& Item() const { return _item; }
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity) { _quantity = quantity; }

private:
    std::shared_ptr<InventoryItem> _item;
    int _quantity = 0;
};

}  // namespace Halvo::Inventory
