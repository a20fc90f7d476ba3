/*
 * Shows a window of cards around a centred one and stores the chosen card as the worn skin.
 * _currentSlot counts cards, not cells: the centre cell is fixed and the cards shift through the
 * cells around it. Populate and Move change that number and RefreshInventory redraws the cells
 * from it; Select then saves it and passes it on to the skin setters.
 */
#include "game/skins/SkinMenu.h"

#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"

namespace Skins {

void SkinMenu::Describe(Engine::Schema<SkinMenu>& type) {
    type.Field("_skins", &SkinMenu::_skins)
        .Field("_slots", &SkinMenu::_slots)
        .Field("_equipButton", &SkinMenu::_equipButton)
        .Field("_skinSetters", &SkinMenu::_skinSetters)
        .Operation("Move", &SkinMenu::Move)
        .Operation("Select", &SkinMenu::Select)
        .Operation("Close", &SkinMenu::Close);
}

SkinMenuSlotBase* SkinMenu::Cell(int index) const {
    return index >= 0 && index < static_cast<int>(_slots.size()) ? _slots[index].Get() : nullptr;
}

SkinMenuSlotBase* SkinMenu::CurrentSlot() const { return Cell(CentreCell); }

void SkinMenu::Populate(std::vector<Engine::Ref<SkinSetter>> skinSetters) {
    GetObject().SetActive(true);
    ClearInventory();
    _skinSetters = std::move(skinSetters);
    _currentSlot = 0;
    RefreshInventory();
}

void SkinMenu::ClearInventory() {
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
        if (SkinMenuSlotBase* cell = Cell(i)) cell->Set(nullptr);
    if (SkinMenuSlotBase* centre = CurrentSlot()) centre->Activate(false);
    _currentSlot = 0;
    if (SkinMenuSlotBase* centre = CurrentSlot()) centre->Activate(true);
}

void SkinMenu::RefreshInventory() {
    // With no cards, the cells and the equip button stay as they were.
    if (_skins.empty()) return;
    const int count = static_cast<int>(_skins.size());
    for (int cell = 0; cell < CellCount; ++cell) {
        SkinMenuSlotBase* slot = Cell(cell);
        if (!slot) continue;
        // At card 0 the five cells ask for cards -2 to 2, so the two before the centre are
        // emptied; the view does not wrap, though Move does.
        const int card = _currentSlot + cell - CentreCell;
        slot->Set(card >= 0 && card < count ? _skins[card] : nullptr);
    }
    SkinMenuSlotBase* centre = CurrentSlot();
    if (centre) centre->Activate(true);
    if (Engine::Object* button = _equipButton.Get()) button->SetActive(centre && centre->Skin());
}

void SkinMenu::Move(int x) {
    const int count = static_cast<int>(_skins.size());
    if (count > 0) {
        if (x == 1) _currentSlot = _currentSlot >= count - 1 ? 0 : _currentSlot + 1;
        if (x == -1) _currentSlot = _currentSlot <= 0 ? count - 1 : _currentSlot - 1;
    }
    RefreshInventory();
}

void SkinMenu::Select() {
    SkinMenuSlotBase* centre = CurrentSlot();
    if (!centre || !centre->Skin()) return;
    // The number saved is the index in _skins, and SkinSetter reads it back when it starts, so
    // reordering the cards changes what a saved choice means.
    Engine::Preferences::SetInt(SkinSetter::SkinKey, _currentSlot);
    Engine::Preferences::Save();
    for (auto& setter : _skinSetters)
        if (SkinSetter* target = setter.Get()) target->SetSkin(_currentSlot);
}

void SkinMenu::Close() { GetObject().SetActive(false); }

}  // namespace Skins
