#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Content.h"
#include "engine/render/Sprite.h"
#include "foundation/idsystem/IdObject.h"
#include "game/inventory/InventoryItem.h"

namespace Halvo {

/// What a recipe makes; only the tavern's food is cooked in this game.
enum class ConstructType : int { Building = 0, Crop = 1 };

/// The outcome of a recipe: its price in corruption points, the items it consumes and the item
/// it produces. `_hp` and `_construct` belong to built constructs, which nothing reads.
struct Constructable {
    static void Describe(Engine::Schema<Constructable>& type) {
        type.Field("_price", &Constructable::_price)
            .Field("_hp", &Constructable::_hp)
            .Field("_requiredItemSlots", &Constructable::_requiredItemSlots)
            .Field("_construct", &Constructable::_construct)
            .Field("_item", &Constructable::_item);
    }

    int _price = 0;
    int _hp = 0;
    std::vector<Inventory::InventorySlot> _requiredItemSlots;
    std::shared_ptr<Engine::Template> _construct;
    std::shared_ptr<Inventory::InventoryItem> _item;
};

/// One dish of the tavern: its title and icon, the blueprint item that must be held to cook it
/// (none for a dish everybody knows) and what it costs and makes.
class Recipe : public ID::IdObject {
public:
    static void Describe(Engine::Schema<Recipe>& type) {
        type.Base<ID::IdObject>()
            .Field("_title", &Recipe::_title)
            .Field("_icon", &Recipe::_icon)
            .Field("_requiredRecipe", &Recipe::_requiredRecipe)
            .Field("_type", &Recipe::_type)
            .Field("_result", &Recipe::_result);
    }

    std::string _title;
    std::shared_ptr<Engine::Sprite> _icon;
    std::shared_ptr<Inventory::InventoryItem> _requiredRecipe;
    ConstructType _type = ConstructType::Crop;
    Constructable _result;
};

}  // namespace Halvo

template <>
struct Engine::EnumNames<Halvo::ConstructType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{{"Building", 0}, {"Crop", 1}};
        return names;
    }
};
