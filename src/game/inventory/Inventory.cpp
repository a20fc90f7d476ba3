/*
 * Keeps a list of item and quantity pairs and answers questions about it. The working list is
 * copied from the start inventory on waking or created by the first AddItem, so the other methods
 * allow for it being null. Items are matched by pointer, not by title or id, and additions go to
 * the first slot that holds the item.
 */
#include "game/inventory/Inventory.h"

#include <algorithm>

#include "game/skills/SkillData.h"

namespace Halvo::Inventory {

void InventoryItem::Describe(Engine::Schema<InventoryItem>& type) {
    type.Base<ID::IdObject>()
        .Field("Title", &InventoryItem::Title)
        .Field("Icon", &InventoryItem::Icon)
        .Field("Price", &InventoryItem::Price)
        .Field("Description", &InventoryItem::Description)
        .Field("HasEffect", &InventoryItem::HasEffect)
        .Field("Effect", &InventoryItem::Effect);
}

void InventorySlot::Describe(Engine::Schema<InventorySlot>& type) {
    type.Field("_item", &InventorySlot::_item).Field("_quantity", &InventorySlot::_quantity);
}

void Inventory::Describe(Engine::Schema<Inventory>& type) {
    type.Field("_startInventory", &Inventory::_startInventory).Field("MaxSize", &Inventory::MaxSize);
}

// A copy, so that adding and removing leave the configured start list as it was.
void Inventory::Awake() { _slots = std::make_shared<SlotList>(_startInventory); }

const InventorySlot* Inventory::FirstSlotOf(const InventoryItem* item) const {
    if (!_slots) return nullptr;
    for (auto& slot : *_slots)
        if (slot.Item().get() == item) return &slot;
    return nullptr;
}

// Adding 2 to a slot of 3 makes it 5; an item not yet held gets a new slot at the end. The
// const_cast is sound because the list itself is not const, only the lookup's view of it.
void Inventory::AddItem(const std::shared_ptr<InventoryItem>& item, int quantity) {
    if (!item) return;
    if (!_slots) _slots = std::make_shared<SlotList>();
    if (auto* slot = const_cast<InventorySlot*>(FirstSlotOf(item.get())))
        slot->SetQuantity(slot->Quantity() + quantity);
    else
        _slots->emplace_back(item, quantity);
}

// Taking more than the slot holds is not reported: removing 5 from 2 gives -3 and the slot is
// erased. A caller that needs the full amount has to ask CheckAvailability first.
void Inventory::RemoveItem(const std::shared_ptr<InventoryItem>& item, int quantity) {
    if (!_slots || !item) return;
    auto it = std::find_if(_slots->begin(), _slots->end(),
                           [&](const InventorySlot& slot) { return slot.Item() == item; });
    if (it == _slots->end()) return;
    it->SetQuantity(it->Quantity() - quantity);
    if (it->Quantity() <= 0) _slots->erase(it);
}

// One slot must hold the whole quantity, since slots are not summed: two slots of 2 do not satisfy
// a request for 3.
bool Inventory::CheckAvailability(const std::shared_ptr<InventoryItem>& item, int quantity) const {
    if (!_slots || !item) return false;
    return std::any_of(_slots->begin(), _slots->end(), [&](const InventorySlot& slot) {
        return slot.Item() == item && slot.Quantity() >= quantity;
    });
}

// No list, or an empty one, asks for nothing and is met. A null entry in the list makes the answer
// false.
bool Inventory::CheckAvailability(const std::vector<std::shared_ptr<InventoryItem>>* items) const {
    if (!items) return true;
    return std::all_of(items->begin(), items->end(),
                       [&](const auto& item) { return CheckAvailability(item, 1); });
}

bool Inventory::CheckAvailability(const SlotList* slots) const {
    if (!slots) return true;
    return std::all_of(slots->begin(), slots->end(),
                       [&](const InventorySlot& slot) { return CheckAvailability(slot); });
}

// The argument only names the item; its own quantity is ignored.
int Inventory::GetAmount(const InventorySlot& slot) const {
    auto* first = slot.Item() ? FirstSlotOf(slot.Item().get()) : nullptr;
    return first ? first->Quantity() : 0;
}

// Gives one entry per slot with an item, in slot order and whatever the quantity. HasEffect is not
// consulted, so an item whose Effect is null adds a null entry.
std::vector<std::shared_ptr<Morvanthel::SkillData>> Inventory::FoodEffects(const SlotList* slots) {
    std::vector<std::shared_ptr<Morvanthel::SkillData>> effects;
    if (!slots) return effects;
    for (auto& slot : *slots)
        if (slot.Item()) effects.push_back(slot.Item()->Effect);
    return effects;
}

}  // namespace Halvo::Inventory
