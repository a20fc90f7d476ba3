/*
 * Hands out a one-time helping to a player who owns nothing. Give first tests the item inventory,
 * the food inventory and the corruption points, and only when all pass does it add the items,
 * raise the points, save and change the villager's line.
 */
#include "game/hub/VillagerGift.h"

#include <algorithm>

#include "game/dialogue/DialogueTarget.h"
#include "game/inventory/Inventory.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

namespace {

// A missing inventory or slot list counts as empty, and so do slots without an item or with a
// quantity of zero or less.
bool Empty(const Halvo::Inventory::Inventory* inventory) {
    if (!inventory || !inventory->Slots()) return true;
    return std::none_of(inventory->Slots()->begin(), inventory->Slots()->end(),
                        [](const auto& slot) { return slot.Item() && slot.Quantity() > 0; });
}

}  // namespace

void VillagerGift::Describe(Engine::Schema<VillagerGift>& type) {
    type.Field("_gifts", &VillagerGift::_gifts)
        .Field("_corruption", &VillagerGift::_corruption)
        .Field("_giftLine", &VillagerGift::_giftLine);
}

bool VillagerGift::Give(DialogueTarget& target) {
    GameManager* manager = GameManager::Instance();
    Halvo::Inventory::Inventory* items = manager ? manager->Inventory.Get() : nullptr;
    if (!items || !Empty(items) || !Empty(manager->FoodInventory.Get())) return false;
    if (manager->SaveData._corruptionPoints >= _corruption) return false;
    for (const auto& gift : _gifts)
        if (gift.Item() && gift.Quantity() > 0) items->AddItem(gift.Item(), gift.Quantity());
    // Raised to the amount, not by it: with 3 points and _corruption at 10 the player ends at 10.
    // The check above ensures this never lowers the points. Saving comes after both changes so
    // that it covers them together.
    manager->SaveData._corruptionPoints = _corruption;
    manager->SaveGame();
    target.SetCurrentDialouge(_giftLine);
    return true;
}

}  // namespace Morvanthel
