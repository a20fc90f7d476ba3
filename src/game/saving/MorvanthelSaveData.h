#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "game/saving/DeathPoint.h"
#include "game/saving/InventorySaveData.h"

namespace Morvanthel {

/// The player's progress, kept as JSON in the account's cloud save: currency, counters,
/// new-game-plus levels, the waiting death point and the four inventories.
struct MorvanthelSaveData {
    static void Describe(Engine::Schema<MorvanthelSaveData>& type);

    // The two fields of a save slot come first, as every slot record begins.
    bool _isEmpty = false;
    std::string _dateTime;

    int _corruptionPoints = 0;
    int _enemiesDefeated = 0;
    int _deaths = 0;
    int _newGamePlusLevelShort = 0;
    int _newGamePlusLevelLong = 0;
    DeathPoint _deathPoint;
    Halvo::Saving::InventorySaveData _inventory;
    Halvo::Saving::InventorySaveData _foodInventory;
    Halvo::Saving::InventorySaveData _weaponInventory;
    Halvo::Saving::InventorySaveData _armorInventory;
};

}  // namespace Morvanthel
