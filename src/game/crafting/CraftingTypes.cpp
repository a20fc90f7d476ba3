/*
 * Enters the crafting record, asset and component types in the engine's type registry, each under
 * a string equal to its C++ class name.
 */
#include "game/crafting/CraftingTypes.h"

#include "engine/data/Schema.h"
#include "game/crafting/CraftingPanels.h"
#include "game/crafting/Recipe.h"
#include "game/crafting/RecipeSelectMenu.h"

namespace Halvo::Construct {

void RegisterCraftingTypes() {
    using Engine::TypeRegistry;
    // Constructable is entered as a record, since Recipe holds one by value in _result; Recipe
    // itself is an asset, shared by pointer.
    TypeRegistry::Record<Constructable>("Constructable");
    TypeRegistry::Asset<Recipe>("Recipe");
    TypeRegistry::Component<RecipeSlot>("RecipeSlot");
    TypeRegistry::Component<CraftingResultPanel>("CraftingResultPanel");
    TypeRegistry::Component<RequirementSlot>("RequirementSlot");
    TypeRegistry::Component<RequirementList>("RequirementList");
    TypeRegistry::Component<CraftingRequirementsPanel>("CraftingRequirementsPanel");
    TypeRegistry::Component<EffectPreview>("EffectPreview");
    TypeRegistry::Component<FoodInventoryPreview>("FoodInventoryPreview");
    TypeRegistry::Component<RecipeSelectMenu>("RecipeSelectMenu");
}

}  // namespace Halvo::Construct
