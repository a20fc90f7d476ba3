#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"
#include "game/crafting/Recipe.h"
#include "game/inventory/Inventory.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Halvo::Construct {

/// One cell of the recipe carousel: the dish's icon, dimmed and marked when it cannot be cooked.
class RecipeSlot : public Engine::Component {
public:
    static void Describe(Engine::Schema<RecipeSlot>& type);

    void SetSlot(const Recipe& recipe, bool available);
    void Clear();

    static constexpr float UnavailableAlpha = 0.5f;

private:
    Engine::Ref<Engine::Object> _notAvailable;
    Engine::Ref<Engine::Image> _itemSlot;
};

/// What the current recipe makes: the product's title, description, icon and effect.
class CraftingResultPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<CraftingResultPanel>& type);

    void SetCraftingResult(const Inventory::InventoryItem* item);
    /// The look of a recipe whose blueprint is missing.
    void ClearCraftingResult();

private:
    std::shared_ptr<Engine::Sprite> _noResultIcon;
    Engine::Ref<Engine::Label> _resultTitle;
    Engine::Ref<Engine::Label> _resultDescription;
    Engine::Ref<Engine::Label> _resultEffect;
    Engine::Ref<Engine::Image> _resultIcon;
};

/// One required item: held and needed amounts, a mark when too few are held, and its name shown
/// while the pointer rests on it.
class RequirementSlot : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::Schema<RequirementSlot>& type);

    void SetSlot(const Inventory::InventorySlot& slot, int amountHeld, bool available);
    void Clear();
    void ShowRewardName(bool show);
    void OnPointerEnter() override { ShowRewardName(true); }
    void OnPointerExit() override { ShowRewardName(false); }

private:
    Engine::Ref<Engine::Label> _requiredQuantityTexts;
    Engine::Ref<Engine::Object> _requiredNotAvailable;
    Engine::Ref<Engine::Image> _requiredItemSlots;
    Engine::Ref<Engine::Object> _titleBox;
};

/// The cells of the required items; requirements beyond the cells are not shown.
class RequirementList : public Engine::Component {
public:
    static void Describe(Engine::Schema<RequirementList>& type);

    void SetRequirements(const std::vector<Inventory::InventorySlot>& required,
                         const Inventory::Inventory* inventory);
    void ClearRequirements();

private:
    std::vector<Engine::Ref<RequirementSlot>> _slots;
};

/// The current recipe's price and required items.
class CraftingRequirementsPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<CraftingRequirementsPanel>& type);

    void SetCraftingRequirements(const Constructable& result, const Inventory::Inventory* inventory);
    void ClearCraftingRequirements();
    /// Shows or hides the line that stands in for the list while there is nothing to count from.
    void ShowNoInventoryNote(bool show);

private:
    Engine::Ref<Engine::Label> _costText;
    Engine::Ref<RequirementList> _requirementList;
    /// Stands in the list's place while there is no item inventory (signed out), telling what
    /// signing in gives.
    Engine::Ref<Engine::Object> _noInventoryNote;
};

/// One button of the food preview: the food's icon and effect, its name while hovered.
class EffectPreview : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::Schema<EffectPreview>& type);

    void SetSlot(const Inventory::InventorySlot* slot);
    void ShowRewardName(bool show);
    void OnPointerEnter() override { ShowRewardName(true); }
    void OnPointerExit() override { ShowRewardName(false); }

private:
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::Object> _titleBox;
    Engine::Ref<Engine::Label> _effectText;
    bool _noItem = true;
};

/// The food that the next run will eat, one button per stack.
class FoodInventoryPreview : public Engine::Component {
public:
    static void Describe(Engine::Schema<FoodInventoryPreview>& type);

    void Refresh(Engine::Ref<Inventory::Inventory> food);

private:
    std::vector<Engine::Ref<EffectPreview>> _previewButtons;
};

}  // namespace Halvo::Construct
