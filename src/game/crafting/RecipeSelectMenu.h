#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/crafting/CraftingPanels.h"
#include "game/crafting/Recipe.h"
#include "game/inventory/Inventory.h"

namespace Engine {
class Label;
}

namespace Halvo::Construct {

/// The tavern's cooking menu: a carousel of recipes around the current one, marked by whether
/// they can be cooked, with the current recipe's product, requirements and price, and the
/// button that cooks it into the target inventory.
class RecipeSelectMenu : public Engine::Component {
public:
    enum class DisplayStyle : int { Five = 0, Seven = 1 };
    static void Describe(Engine::Schema<RecipeSelectMenu>& type);

    using InventoryRef = Engine::Ref<Inventory::Inventory>;

    /// Shows the menu on the first recipe. The target defaults to the item inventory.
    void Populate(std::vector<std::shared_ptr<Recipe>> recipes, InventoryRef inventory,
                  InventoryRef recipeInventory, InventoryRef targetInventory = {});
    /// The same with identified assets; an entry that is not a recipe becomes none.
    void Populate(const std::vector<std::shared_ptr<ID::IdObject>>& recipes, InventoryRef inventory,
                  InventoryRef recipeInventory, InventoryRef targetInventory = {});
    void Refresh();
    /// Right moves to the next recipe, left to the previous, wrapping at both ends.
    void Move(bool right);
    bool CheckRecipeAvailability(const std::shared_ptr<Inventory::InventoryItem>& blueprint) const;
    bool CheckUse(const Recipe* recipe) const;
    /// Cooks the current recipe, only when it can be cooked now.
    void CraftItem();
    void Close();

    int CurrentSlot() const { return _currentSlot; }
    const std::vector<std::shared_ptr<Recipe>>& Recipes() const { return _recipes; }
    bool CanUse() const { return _canUse; }
    bool CanUseRecipe() const { return _canUseRecipe; }
    bool CanAfford() const { return _canAfford; }
    /// Whether the current recipe may be cooked: its items and blueprint are held and paid for.
    bool CanCraft() const { return _canUse && _canUseRecipe && _canAfford; }

    static constexpr const char* FullText = "Inventory full!!!";

private:
    const Recipe* RecipeAt(int index) const;
    void ShowCell(int cell, int recipe);

    Engine::Ref<Engine::Label> _text;
    DisplayStyle _style = DisplayStyle::Five;
    Engine::Ref<Engine::Object> _leftArrow;
    Engine::Ref<Engine::Object> _rightArrow;
    Engine::Ref<Engine::Object> _canExecuteButton;
    std::vector<Engine::Ref<RecipeSlot>> _recipeSlots;
    Engine::Ref<CraftingResultPanel> _craftingResultPanel;
    Engine::Ref<CraftingRequirementsPanel> _craftingRequirementsPanel;
    Engine::Event<InventoryRef> _inventoryRefresh;
    Engine::Event<> _onCraft;
    InventoryRef _inventory;
    InventoryRef _recipeInventory;
    InventoryRef _targetInventory;

    int _currentSlot = 0;
    std::vector<std::shared_ptr<Recipe>> _recipes;
    bool _canUse = false;
    bool _canUseRecipe = false;
    bool _canAfford = false;
};

}  // namespace Halvo::Construct

template <>
struct Engine::EnumNames<Halvo::Construct::RecipeSelectMenu::DisplayStyle> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{{"Five", 0}, {"Seven", 1}};
        return names;
    }
};
