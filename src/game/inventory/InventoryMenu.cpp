/*
 * Shows an inventory as a grid of cells with a detail panel, and fills the entries of the reward
 * screen. Populate remembers the inventory and refills the cells; each filled cell keeps its own
 * copy of a stack, and the detail panel reads that copy from the highlighted cell. A later change
 * to the inventory therefore appears only after another refresh. Widget references may be unset,
 * so each is tested before use.
 */
#include "game/inventory/InventoryMenu.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "game/inventory/RewardObject.h"

namespace Halvo::Inventory {

void InventoryMenuSlot::Describe(Engine::Schema<InventoryMenuSlot>& type) {
    type.Field("_text", &InventoryMenuSlot::_text)
        .Field("_icon", &InventoryMenuSlot::_icon)
        .Field("_activeFrame", &InventoryMenuSlot::_activeFrame);
}

void InventoryMenuSlot::Set(const InventorySlot* slot) {
    if (!slot) {
        _item.reset();
        GetObject().SetActive(false);
        return;
    }
    if (_text) _text->SetText("");
    if (_icon) _icon->SetSprite(nullptr);
    // Copies the stack, because a pointer into the inventory's list would dangle once that list
    // grows or is replaced. The item itself stays shared.
    _item = *slot;
    GetObject().SetActive(true);
    if (_text) _text->SetText(fmt::format("{}", slot->Quantity()));
    if (_icon) _icon->SetSprite(slot->Item() ? slot->Item()->Icon : nullptr);
}

void InventoryMenuSlot::Activate(bool on) {
    if (_activeFrame) _activeFrame->SetActive(on);
}

void InventoryMenu::Describe(Engine::Schema<InventoryMenu>& type) {
    type.Field("_slots", &InventoryMenu::_slots)
        .Field("_itemIcon", &InventoryMenu::_itemIcon)
        .Field("_itemPrice", &InventoryMenu::_itemPrice)
        .Field("_itemName", &InventoryMenu::_itemName)
        .Field("_itemDescription", &InventoryMenu::_itemDescription)
        .Field("_emptyNote", &InventoryMenu::_emptyNote)
        .Field("_currentSlot", &InventoryMenu::_currentSlot)
        .Field("_inventory", &InventoryMenu::_inventory)
        .Operation("Select", &InventoryMenu::Select)
        .Operation("Close", &InventoryMenu::Close)
        .Operation("SwitchInventory", &InventoryMenu::SwitchInventory);
}

void InventoryMenu::Setup(const Parts& parts) {
    _slots = parts.cells;
    _itemIcon = parts.icon;
    _itemPrice = parts.quantity;
    _itemName = parts.name;
    _itemDescription = parts.description;
    _emptyNote = parts.emptyNote;
}

// Gives null both for an index outside the list and for an unset reference. Highlight and
// CurrentSlot rely on this, since the current index may lie beyond the cells that are wired.
InventoryMenuSlot* InventoryMenu::Cell(int index) const {
    if (index < 0 || index >= int(_slots.size()) || !_slots[size_t(index)]) return nullptr;
    return _slots[size_t(index)].Get();
}

InventoryMenuSlot* InventoryMenu::CurrentSlot() const { return Cell(_currentSlot); }

void InventoryMenu::Highlight(int index) {
    // The old frame goes off before the index changes, as the index is the only record of which
    // cell is lit.
    if (auto* old = Cell(_currentSlot)) old->Activate(false);
    _currentSlot = index;
    if (auto* cell = Cell(_currentSlot)) cell->Activate(true);
}

void InventoryMenu::Populate(const Engine::Ref<Inventory>& inventory) {
    GetObject().SetActive(true);
    // Clearing comes first because RefreshInventory returns early for an absent or empty list and
    // would leave the previous stacks on show.
    ClearInventory();
    _inventory = inventory;
    RefreshInventory();
}

void InventoryMenu::ClearInventory() {
    for (auto& cell : _slots)
        if (cell) cell->Set(nullptr);
    Highlight(0);
    SetTexts();
}

// Writes only the cells it has stacks for and leaves later ones as they were, so callers empty the
// grid first, as Populate and SwitchInventory do.
void InventoryMenu::RefreshInventory() {
    if (!_inventory) return;
    auto& slots = _inventory->Slots();
    if (!slots || slots->empty()) return;
    int cell = 0;
    for (auto& slot : *slots) {
        if (cell >= CellCount || cell >= int(_slots.size())) break;
        if (!slot.Item()) continue;  // a saved id that named no item
        if (auto* target = Cell(cell)) target->Set(&slot);
        // Advances only past stacks that have an item, so the grid has no gaps: stacks A,
        // itemless, B land in cells 0 and 1.
        ++cell;
    }
    Highlight(0);
    SetTexts();
}

void InventoryMenu::SwitchInventory() {
    ClearInventory();
    RefreshInventory();
}

void InventoryMenu::SetTexts() {
    auto* cell = CurrentSlot();
    const InventorySlot* slot = cell ? cell->Item() : nullptr;
    std::shared_ptr<InventoryItem> item = slot ? slot->Item() : nullptr;
    if (_itemName) _itemName->SetText(item ? item->Title : "");
    // The item is non-null only when the slot is, so the slot needs no test of its own here.
    if (_itemPrice) _itemPrice->SetText(item ? fmt::format("x{}", slot->Quantity()) : "");
    if (_itemDescription) _itemDescription->SetText(item ? item->Description : "");
    if (_itemIcon) {
        _itemIcon->SetSprite(item ? item->Icon : nullptr);
        // An image without a picture would draw a blank square.
        _itemIcon->SetEnabled(item != nullptr);
    }
    if (Engine::Object* note = _emptyNote.Get()) note->SetActive(item == nullptr);
}

// Left and right run through the grid as one line: 10 goes left to 9, 0 to 39, and 39 goes right
// to 0. A y of 1 means up and stays in the column: 13 goes to 3, and 3 wraps to 33; down from 33
// returns to 3. The index follows CellCount and not the wired or filled cells, so the highlight
// can reach an empty place, where the panel shows the note.
void InventoryMenu::Move(int x, int y) {
    int index = _currentSlot;
    if (x == -1)
        index = index == 0 ? CellCount - 1 : index - 1;
    else if (x == 1)
        index = index == CellCount - 1 ? 0 : index + 1;
    else if (y == 1)
        index = index < Columns ? index + Columns * (Rows - 1) : index - Columns;
    else if (y == -1)
        index = index >= Columns * (Rows - 1) ? index - Columns * (Rows - 1) : index + Columns;
    Highlight(index);
    SetTexts();
}

void InventoryMenu::Close() { GetObject().SetActive(false); }

void RewardObject::Describe(Engine::Schema<RewardObject>& type) {
    type.Field("_image", &RewardObject::_image)
        .Field("_text", &RewardObject::_text)
        .Field("_amountText", &RewardObject::_amountText)
        .Field("_titleBox", &RewardObject::_titleBox)
        .Operation("ShowRewardName", &RewardObject::ShowRewardName);
}

// An absent item clears the picture and the name, but the amount is still written.
void RewardObject::SetRewardItem(const std::shared_ptr<InventoryItem>& item, int amount) {
    if (_image) _image->SetSprite(item ? item->Icon : nullptr);
    if (_text) _text->SetText(item ? item->Title : "");
    if (_amountText) _amountText->SetText(fmt::format("x{}", amount));
}

void RewardObject::ShowRewardName(bool show) {
    if (_titleBox) _titleBox->SetActive(show);
}

}  // namespace Halvo::Inventory
