#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/inventory/InventoryItem.h"

namespace Halvo::Inventory {

/// A list of item stacks with their quantities. `AddItem` keeps one stack per item, appending
/// new items at the end; a list set from outside is taken as it is and may hold several stacks
/// of one item (lookups use the first, availability any). An absent list counts as empty.
class Inventory : public Engine::Component {
public:
    static void Describe(Engine::Schema<Inventory>& type);

    using SlotList = std::vector<InventorySlot>;

    /// The stacks, or null when the inventory has no list yet.
    const std::shared_ptr<SlotList>& Slots() const { return _slots; }

    void AddItem(const std::shared_ptr<InventoryItem>& item, int quantity);
    /// Takes the quantity from the first stack of the item, dropping a stack that reaches 0.
    void RemoveItem(const std::shared_ptr<InventoryItem>& item, int quantity);
    void RemoveItem(const InventorySlot& slot) { RemoveItem(slot.Item(), slot.Quantity()); }
    /// Whether some stack of the item holds at least the quantity.
    bool CheckAvailability(const std::shared_ptr<InventoryItem>& item, int quantity) const;
    bool CheckAvailability(const InventorySlot& slot) const {
        return CheckAvailability(slot.Item(), slot.Quantity());
    }
    /// Whether each item is held at least once; true for none.
    bool CheckAvailability(const std::vector<std::shared_ptr<InventoryItem>>* items) const;
    /// Whether each stack is available; true for none.
    bool CheckAvailability(const SlotList* slots) const;
    /// The quantity of the first stack of the slot's item; 0 when there is none.
    int GetAmount(const InventorySlot& slot) const;
    /// Takes that very list (not a copy).
    void ResetSlots(std::shared_ptr<SlotList> slots) { _slots = std::move(slots); }
    /// A new empty list.
    void Clear() { _slots = std::make_shared<SlotList>(); }

    /// The skills that eaten food grants, one per stack in order: stacks without an item are
    /// skipped; an item without an effect gives an absent skill, which the avatar logs and skips.
    static std::vector<std::shared_ptr<Morvanthel::SkillData>> FoodEffects(const SlotList* slots);

    int MaxSize = 0;  ///< 0: no limit. Only crafting tests it.

protected:
    void Awake() override;

private:
    const InventorySlot* FirstSlotOf(const InventoryItem* item) const;

    SlotList _startInventory;
    std::shared_ptr<SlotList> _slots;
};

}  // namespace Halvo::Inventory
