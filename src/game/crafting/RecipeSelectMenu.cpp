/*
 * Drives the cooking carousel: Populate stores the recipes and inventories, Move changes the
 * current index, and both end in Refresh, which redraws the menu from that state. Refresh also
 * caches the three flags that CanCraft combines, so CanCraft is only as fresh as the last Refresh.
 * CraftItem therefore refreshes first, then consumes the ingredients, takes the price from the
 * game manager's corruption points, adds the product to the target inventory and refreshes again.
 * Widget references may be empty, so each is tested before use.
 */
#include "game/crafting/RecipeSelectMenu.h"

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/session/GameManager.h"

namespace Halvo::Construct {

namespace {

/// The recipe each cell shows, as an offset from the current one: cells 0 to 4, then the
/// outer pair of the seven-cell carousel.
constexpr int CellOffsets[] = {-2, -1, 0, 1, 2, -3, 3};
// Index of the offset 0 in CellOffsets. Refresh fills this cell itself instead of calling
// ShowCell, because the current recipe is also judged by its price.
constexpr int CentreCell = 2;

/// Whether every required stack that names an item is held; a stack without an item asks for
/// nothing.
bool HoldsAll(const Halvo::Inventory::Inventory* inventory,
              const std::vector<Halvo::Inventory::InventorySlot>& slots) {
    // Without an inventory even a recipe that requires nothing fails; with one, an empty list
    // passes, as all_of is true for an empty range.
    if (!inventory) return false;
    return std::all_of(slots.begin(), slots.end(),
                       [&](const auto& slot) { return !slot.Item() || inventory->CheckAvailability(slot); });
}

// Without a game manager the balance counts as 0, so a recipe priced at 1 or more is then
// unaffordable.
int Corruption() {
    Morvanthel::GameManager* manager = Morvanthel::GameManager::Instance();
    return manager ? manager->SaveData._corruptionPoints : 0;
}

}  // namespace

void RecipeSelectMenu::Describe(Engine::Schema<RecipeSelectMenu>& type) {
    type.Field("_text", &RecipeSelectMenu::_text)
        .Field("_style", &RecipeSelectMenu::_style)
        .Field("_leftArrow", &RecipeSelectMenu::_leftArrow)
        .Field("_rightArrow", &RecipeSelectMenu::_rightArrow)
        .Field("_canExecuteButton", &RecipeSelectMenu::_canExecuteButton)
        .Field("_recipeSlots", &RecipeSelectMenu::_recipeSlots)
        .Field("_craftingResultPanel", &RecipeSelectMenu::_craftingResultPanel)
        .Field("_craftingRequirementsPanel", &RecipeSelectMenu::_craftingRequirementsPanel)
        .Field("_inventoryRefresh", &RecipeSelectMenu::_inventoryRefresh)
        .Field("_onCraft", &RecipeSelectMenu::_onCraft)
        .Field("_inventory", &RecipeSelectMenu::_inventory)
        .Field("_recipeInventory", &RecipeSelectMenu::_recipeInventory)
        .Field("_targetInventory", &RecipeSelectMenu::_targetInventory)
        .Operation("Refresh", &RecipeSelectMenu::Refresh)
        .Operation("Move", &RecipeSelectMenu::Move)
        .Operation("CraftItem", &RecipeSelectMenu::CraftItem)
        .Operation("Close", &RecipeSelectMenu::Close);
}

void RecipeSelectMenu::Populate(std::vector<std::shared_ptr<Recipe>> recipes, InventoryRef inventory,
                                InventoryRef recipeInventory, InventoryRef targetInventory) {
    _recipes = std::move(recipes);
    // The old index may lie beyond the end of the new list, so it goes back to the first recipe.
    _currentSlot = 0;
    GetObject().SetActive(true);
    _inventory = inventory;
    _recipeInventory = recipeInventory;
    _targetInventory = targetInventory ? targetInventory : inventory;
    // The inventories must be stored by now: the event carries the resolved target, and Refresh
    // counts from _inventory and _recipeInventory.
    _inventoryRefresh.Raise(_targetInventory);
    Refresh();
}

void RecipeSelectMenu::Populate(const std::vector<std::shared_ptr<ID::IdObject>>& recipes,
                                InventoryRef inventory, InventoryRef recipeInventory,
                                InventoryRef targetInventory) {
    std::vector<std::shared_ptr<Recipe>> list;
    list.reserve(recipes.size());
    // A failed cast leaves a null entry in place, so the remaining recipes keep their positions;
    // Move can still stop there, and the cell is cleared.
    for (const auto& asset : recipes) list.push_back(std::dynamic_pointer_cast<Recipe>(asset));
    Populate(std::move(list), inventory, recipeInventory, targetInventory);
}

// Null stands both for an index outside the list and for a null entry, so callers handle the two
// alike. The list keeps ownership of the recipe.
const Recipe* RecipeSelectMenu::RecipeAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_recipes.size())) return nullptr;
    return _recipes[index].get();
}

// The cells do not wrap around as Move does: with the current index at 0, cell 0 asks for recipe
// -2 and is cleared. A carousel with fewer cells than offsets is accepted.
void RecipeSelectMenu::ShowCell(int cell, int recipe) {
    if (cell >= static_cast<int>(_recipeSlots.size())) return;
    RecipeSlot* slot = _recipeSlots[cell].Get();
    if (!slot) return;
    if (const Recipe* shown = RecipeAt(recipe))
        slot->SetSlot(*shown, CheckUse(shown));
    else
        slot->Clear();
}

void RecipeSelectMenu::Refresh() {
    const int c = _currentSlot;
    ShowCell(0, c + CellOffsets[0]);
    ShowCell(1, c + CellOffsets[1]);

    const Recipe* recipe = RecipeAt(c);
    const Inventory::Inventory* inventory = _inventory.Get();
    // These three flags must be set before the centre cell and the button below, which read them
    // through CanCraft. A null recipe makes all three false.
    _canUseRecipe = recipe && CheckRecipeAvailability(recipe->_requiredRecipe);
    _canUse = recipe && HoldsAll(inventory, recipe->_result._requiredItemSlots);
    _canAfford = recipe && Corruption() >= recipe->_result._price;

    if (CentreCell < static_cast<int>(_recipeSlots.size()))
        if (RecipeSlot* centre = _recipeSlots[CentreCell].Get()) {
            // The centre uses CanCraft, price included, while its neighbours use CheckUse, which
            // ignores the price. A dish that is too expensive can thus look available beside the
            // centre and unavailable in it.
            if (recipe)
                centre->SetSlot(*recipe, CanCraft());
            else
                centre->Clear();
        }
    if (Engine::Label* title = _text.Get()) title->SetText(recipe ? recipe->_title : std::string());
    if (Engine::Object* arrow = _leftArrow.Get()) arrow->SetActive(c != 0);
    if (Engine::Object* arrow = _rightArrow.Get())
        arrow->SetActive(c != static_cast<int>(_recipes.size()) - 1);
    if (Engine::Object* button = _canExecuteButton.Get()) button->SetActive(CanCraft());

    CraftingResultPanel* result = _craftingResultPanel.Get();
    CraftingRequirementsPanel* requirements = _craftingRequirementsPanel.Get();
    // This flag is true only for a non-null recipe, so the branch dereferences it without another
    // test. A missing blueprint hides the product and the requirements alike.
    if (_canUseRecipe) {
        if (result) result->SetCraftingResult(recipe->_result._item.get());
        if (requirements) requirements->SetCraftingRequirements(recipe->_result, inventory);
    } else {
        if (result) result->ClearCraftingResult();
        if (requirements) requirements->ClearCraftingRequirements();
    }
    // Depends on the item inventory alone, so it follows both branches above.
    if (requirements) requirements->ShowNoInventoryNote(!inventory);

    ShowCell(3, c + CellOffsets[3]);
    ShowCell(4, c + CellOffsets[4]);
    // In the Five style cells 5 and 6 are left untouched, neither filled nor cleared.
    if (_style == DisplayStyle::Seven) {
        ShowCell(5, c + CellOffsets[5]);
        ShowCell(6, c + CellOffsets[6]);
    }
}

// With 4 recipes, right from index 3 gives 0 and left from 0 gives 3. An empty list keeps its
// index but is still redrawn.
void RecipeSelectMenu::Move(bool right) {
    const int count = static_cast<int>(_recipes.size());
    if (count > 0) {
        if (right)
            _currentSlot = _currentSlot >= count - 1 ? 0 : _currentSlot + 1;
        else
            _currentSlot = _currentSlot <= 0 ? count - 1 : _currentSlot - 1;
    }
    Refresh();
}

bool RecipeSelectMenu::CheckRecipeAvailability(
    const std::shared_ptr<Inventory::InventoryItem>& blueprint) const {
    // No blueprint means the dish is known to everybody, even when there is no blueprint
    // inventory; a named blueprint needs that inventory to hold at least one.
    if (!blueprint) return true;
    const Inventory::Inventory* blueprints = _recipeInventory.Get();
    return blueprints && blueprints->CheckAvailability(blueprint, 1);
}

bool RecipeSelectMenu::CheckUse(const Recipe* recipe) const {
    if (!recipe || !HoldsAll(_inventory.Get(), recipe->_result._requiredItemSlots)) return false;
    return CheckRecipeAvailability(recipe->_requiredRecipe);
}

void RecipeSelectMenu::CraftItem() {
    // The button shows only while cooking is allowed, but a key, a pad or a stale tap may still
    // reach this: test it here, with the current state.
    Refresh();
    const Recipe* recipe = RecipeAt(_currentSlot);
    if (!recipe || !CanCraft()) return;
    Inventory::Inventory* target = _targetInventory.Get();
    if (!target) return;
    const auto& held = target->Slots();
    // A MaxSize of 0 means no limit; with 8, a target that already has 8 slots is refused. The
    // test comes before anything is removed, so a refusal costs no ingredients or points.
    if (target->MaxSize != 0 && held && static_cast<int>(held->size()) >= target->MaxSize) {
        Engine::Log::Info(FullText);
        return;
    }
    Engine::Log::Info("Crafting item!");
    if (Inventory::Inventory* inventory = _inventory.Get())
        for (const auto& slot : recipe->_result._requiredItemSlots)
            if (slot.Item()) inventory->RemoveItem(slot);
    Morvanthel::GameManager* manager = Morvanthel::GameManager::Instance();
    if (manager) manager->SaveData._corruptionPoints -= recipe->_result._price;
    target->AddItem(recipe->_result._item, 1);
    Engine::Log::Info("Item crafted!");
    // Saving follows both the deduction and the inventory changes, so it does not catch the
    // exchange halfway.
    if (manager) manager->SaveGame();
    _inventoryRefresh.Raise(_targetInventory);
    _onCraft.Raise();
    // The flags date from before the exchange: with 10 points and a price of 6, the remaining 4 no
    // longer pay for a second dish, and the button must go.
    Refresh();
}

void RecipeSelectMenu::Close() { GetObject().SetActive(false); }

}  // namespace Halvo::Construct
