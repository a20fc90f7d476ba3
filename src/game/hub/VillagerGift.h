#pragma once
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/inventory/InventoryItem.h"

namespace Morvanthel {

class DialogueTarget;

/// A villager who helps a wanderer with empty hands: talked to while the satchel and the table
/// are empty and the purse is short, it hands over a few ingredients and some corruption, so
/// that the tavern can be tried before the first run.
class VillagerGift : public Engine::Component {
public:
    static void Describe(Engine::Schema<VillagerGift>& type);

    /// Gives the gift when the wanderer has nothing, and makes it what the villager says now.
    /// False, changing nothing, otherwise or while no save is loaded.
    bool Give(DialogueTarget& target);

private:
    std::vector<Halvo::Inventory::InventorySlot> _gifts;
    int _corruption = 0;  ///< The purse is filled up to this.
    std::string _giftLine;
};

}  // namespace Morvanthel
