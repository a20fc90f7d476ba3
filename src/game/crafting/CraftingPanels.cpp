/*
 * Fills the crafting screen's cells and panels from recipes, item stacks and an inventory, and
 * resets them when there is nothing to show. Control runs downwards: a panel hands its data to a
 * list, and the list fills or clears each of its cells. Widgets are reached through references
 * that are tested before use, so a part that is not assigned is skipped and the rest still
 * updates. Cells are reused, which is why filling one sets again what clearing it took away.
 */
#include "game/crafting/CraftingPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/skills/SkillData.h"

namespace Halvo::Construct {

namespace {

// This helper and the two after it hold the null test in one place, so callers can treat an
// unassigned widget as nothing to do.
void Show(const Engine::Ref<Engine::Object>& object, bool on) {
    if (Engine::Object* target = object.Get()) target->SetActive(on);
}

void Write(const Engine::Ref<Engine::Label>& label, std::string text) {
    if (Engine::Label* target = label.Get()) target->SetText(std::move(text));
}

void Picture(const Engine::Ref<Engine::Image>& image, std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* target = image.Get()) target->SetSprite(std::move(sprite));
}

}  // namespace

void RecipeSlot::Describe(Engine::Schema<RecipeSlot>& type) {
    type.Field("_notAvailable", &RecipeSlot::_notAvailable).Field("_itemSlot", &RecipeSlot::_itemSlot);
}

// A recipe that is not available keeps its icon, only fainter and with the marker shown. The
// colour is written on every call because the same cell may have shown a faded recipe before.
void RecipeSlot::SetSlot(const Recipe& recipe, bool available) {
    Show(_notAvailable, !available);
    if (Engine::Image* image = _itemSlot.Get()) {
        image->SetSprite(recipe._icon);
        image->SetColor({1, 1, 1, available ? 1.0f : UnavailableAlpha});
    }
    // Needed because Clear switches the whole cell off.
    GetObject().SetActive(true);
}

void RecipeSlot::Clear() {
    Show(_notAvailable, false);
    Picture(_itemSlot, nullptr);
    GetObject().SetActive(false);
}

void CraftingResultPanel::Describe(Engine::Schema<CraftingResultPanel>& type) {
    type.Field("_noResultIcon", &CraftingResultPanel::_noResultIcon)
        .Field("_resultTitle", &CraftingResultPanel::_resultTitle)
        .Field("_resultDescription", &CraftingResultPanel::_resultDescription)
        .Field("_resultEffect", &CraftingResultPanel::_resultEffect)
        .Field("_resultIcon", &CraftingResultPanel::_resultIcon);
}

// A null item is a valid argument and means that there is no result to show.
void CraftingResultPanel::SetCraftingResult(const Inventory::InventoryItem* item) {
    if (!item) return ClearCraftingResult();
    Write(_resultTitle, item->Title);
    Write(_resultDescription, item->Description);
    Picture(_resultIcon, item->Icon);
    // The description is read only when the item both claims an effect and holds one, so a set
    // flag with a null effect still ends in "No effect".
    Write(_resultEffect, item->HasEffect && item->Effect ? item->Effect->Description() : "No effect");
}

// Resets to a visible placeholder and not to blank widgets, so the panel itself stays on screen.
void CraftingResultPanel::ClearCraftingResult() {
    Write(_resultTitle, "Missing Recipe");
    Write(_resultDescription, "Find the recipe to use it!");
    Picture(_resultIcon, _noResultIcon);
    Write(_resultEffect, "???");
}

void RequirementSlot::Describe(Engine::Schema<RequirementSlot>& type) {
    type.Field("_requiredQuantityTexts", &RequirementSlot::_requiredQuantityTexts)
        .Field("_requiredNotAvailable", &RequirementSlot::_requiredNotAvailable)
        .Field("_requiredItemSlots", &RequirementSlot::_requiredItemSlots)
        .Field("_titleBox", &RequirementSlot::_titleBox)
        .Operation("ShowRewardName", &RequirementSlot::ShowRewardName);
}

// The quantity reads as held over needed: 2 in the inventory for a stack of 5 gives "2/5". The
// amount and the availability are both decided by the caller, and this cell does not compare them.
void RequirementSlot::SetSlot(const Inventory::InventorySlot& slot, int amountHeld, bool available) {
    Write(_requiredQuantityTexts, fmt::format("{}/{}", amountHeld, slot.Quantity()));
    Show(_requiredNotAvailable, !available);
    Picture(_requiredItemSlots, slot.Item() ? slot.Item()->Icon : nullptr);
    if (Engine::Object* box = _titleBox.Get())
        if (auto* name = box->GetComponentInChildren<Engine::Label>(true))
            name->SetText(slot.Item() ? slot.Item()->Title : std::string());
    GetObject().SetActive(true);
}

void RequirementSlot::Clear() {
    Write(_requiredQuantityTexts, "");
    Show(_requiredNotAvailable, false);
    Picture(_requiredItemSlots, nullptr);
    GetObject().SetActive(false);
}

void RequirementSlot::ShowRewardName(bool show) { Show(_titleBox, show); }

void RequirementList::Describe(Engine::Schema<RequirementList>& type) {
    type.Field("_slots", &RequirementList::_slots);
}

// Cells are filled from the front and the rest are cleared. With stacks A, an empty one and B, the
// first cell shows A, the second B and the others go dark. Without an inventory every cell is
// cleared, since there is nothing to count against. Requirements beyond the number of cells are
// not shown.
void RequirementList::SetRequirements(const std::vector<Inventory::InventorySlot>& all,
                                      const Inventory::Inventory* inventory) {
    // A stack without an item asks for nothing and takes no cell.
    std::vector<Inventory::InventorySlot> required;
    std::copy_if(all.begin(), all.end(), std::back_inserter(required),
                 [](const auto& slot) { return slot.Item(); });
    for (size_t i = 0; i < _slots.size(); ++i) {
        RequirementSlot* cell = _slots[i].Get();
        if (!cell) continue;
        if (i < required.size() && inventory)
            cell->SetSlot(required[i], inventory->GetAmount(required[i]),
                          inventory->CheckAvailability(required[i]));
        else
            cell->Clear();
    }
}

void RequirementList::ClearRequirements() {
    for (auto& slot : _slots)
        if (RequirementSlot* cell = slot.Get()) cell->Clear();
}

void CraftingRequirementsPanel::Describe(Engine::Schema<CraftingRequirementsPanel>& type) {
    type.Field("_costText", &CraftingRequirementsPanel::_costText)
        .Field("_requirementList", &CraftingRequirementsPanel::_requirementList)
        .Field("_noInventoryNote", &CraftingRequirementsPanel::_noInventoryNote);
}

// The price does not depend on the inventory, so it is written even when the requirement cells are
// cleared for lack of one.
void CraftingRequirementsPanel::SetCraftingRequirements(const Constructable& result,
                                                        const Inventory::Inventory* inventory) {
    if (RequirementList* list = _requirementList.Get())
        list->SetRequirements(result._requiredItemSlots, inventory);
    Write(_costText, std::to_string(result._price));
}

void CraftingRequirementsPanel::ClearCraftingRequirements() {
    if (RequirementList* list = _requirementList.Get()) list->ClearRequirements();
    Write(_costText, "???");
}

// Independent of the two methods above; neither of them shows or hides the note.
void CraftingRequirementsPanel::ShowNoInventoryNote(bool show) {
    if (Engine::Object* note = _noInventoryNote.Get()) note->SetActive(show);
}

void EffectPreview::Describe(Engine::Schema<EffectPreview>& type) {
    type.Field("_itemIcon", &EffectPreview::_itemIcon)
        .Field("_titleBox", &EffectPreview::_titleBox)
        .Field("_effectText", &EffectPreview::_effectText)
        .Field("_noItem", &EffectPreview::_noItem)
        .Operation("ShowRewardName", &EffectPreview::ShowRewardName);
}

// A null slot and a slot without an item are different cases. Null sets _noItem and disables the
// icon, while an empty slot keeps the icon enabled with no sprite and still lets its title box
// open. The effect text is blank in both.
void EffectPreview::SetSlot(const Inventory::InventorySlot* slot) {
    const Inventory::InventoryItem* item = slot ? slot->Item().get() : nullptr;
    _noItem = !slot;
    if (Engine::Image* icon = _itemIcon.Get()) {
        icon->SetEnabled(slot != nullptr);
        icon->SetSprite(item ? item->Icon : nullptr);
    }
    // A food without an effect says so, as the tavern's result panel does.
    std::string effect;
    if (item) effect = item->Effect ? item->Effect->Description() : "No effect";
    Write(_effectText, effect);
    if (Engine::Object* box = _titleBox.Get())
        if (auto* name = box->GetComponentInChildren<Engine::Label>(true))
            name->SetText(item ? item->Title : std::string());
    // The box may be open when the slot goes away, and ShowRewardName ignores every call while
    // _noItem is set, even one that hides. It has to be closed here or it would stay open.
    if (_noItem) Show(_titleBox, false);
}

void EffectPreview::ShowRewardName(bool show) {
    if (!_noItem) Show(_titleBox, show);
}

void FoodInventoryPreview::Describe(Engine::Schema<FoodInventoryPreview>& type) {
    type.Field("_previewButtons", &FoodInventoryPreview::_previewButtons)
        .Operation("Refresh", &FoodInventoryPreview::Refresh);
}

// Button i mirrors slot i. With five buttons and three slots, the last two get null and show as
// empty; a missing inventory does the same to all of them. The pointer handed over goes into the
// slot list itself, so SetSlot must not keep it after the call.
void FoodInventoryPreview::Refresh(Engine::Ref<Inventory::Inventory> food) {
    const Inventory::Inventory* inventory = food.Get();
    const auto* slots = inventory ? inventory->Slots().get() : nullptr;
    for (size_t i = 0; i < _previewButtons.size(); ++i) {
        EffectPreview* button = _previewButtons[i].Get();
        if (!button) continue;
        button->SetSlot(slots && i < slots->size() ? &(*slots)[i] : nullptr);
    }
}

}  // namespace Halvo::Construct
