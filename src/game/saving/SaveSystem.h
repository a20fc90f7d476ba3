#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account/kestrane/AccountRecords.h"
#include "engine/tasks/Task.h"
#include "foundation/idsystem/IdGroup.h"
#include "game/inventory/InventoryItem.h"
#include "game/saving/InventorySaveData.h"

namespace Kestrane {
class VelkariApi;
}

namespace Morvanthel {

/// The cloud-slot cache between the game and the account server: reads a slot, creates one
/// that does not exist yet and uploads new text for the current slot, one upload at a time.
/// A slot's record is uploaded to only while the user it was read for is signed in.
class SaveSystem {
public:
    static constexpr int SlotCount = 3;

    /// How a slot read ended. Only `Missing` (the server says there is none) may lead to a
    /// fresh record; after `Failed` nothing is uploaded until a later read succeeds.
    enum class LoadResult { Loaded, Missing, Failed };

    /// The client whose session the requests use; none leaves every request undone.
    static void SetApi(Kestrane::VelkariApi* api) { _api = api; }
    static void SetGameId(std::string id) { _currentlySetId = std::move(id); }
    static const std::string& GameId() { return _currentlySetId; }

    static Engine::Task<LoadResult> LoadFromCloud(int slot);
    /// Creates the slot with the text; true when the server's copy is now the slot's text.
    static Engine::Task<bool> CreateSave(int slot, std::string json);
    /// Keeps the text as the current slot's and uploads it: at once when nothing is in flight,
    /// otherwise the newest text after the upload in flight ends.
    static void Save(std::string json);
    /// Empties the cache; any upload still in flight sends nothing more.
    static void ResetSaveSystem();

    static const std::string& CurrentSaveSlot() { return _saveSlots[size_t(_currentSlot)]; }
    static int CurrentSlot() { return _currentSlot; }
    static bool IsUploading() { return _uploading; }

    /// The inventory's stacks in slot order, or none when it has no list.
    static std::optional<std::vector<Halvo::Saving::ItemSaveSlots>> GetInventorySave(
        const Halvo::Inventory::Inventory* inventory);
    /// One stack per saved entry whose id names an item of the catalogue, in order and unmerged;
    /// the other entries go to `unknown`, when given, to be written back unchanged.
    static std::vector<Halvo::Inventory::InventorySlot> LoadInventorySlots(
        const std::vector<Halvo::Saving::ItemSaveSlots>& saved, const ID::IdGroup* catalogue,
        std::vector<Halvo::Saving::ItemSaveSlots>* unknown = nullptr);

private:
    static std::string SessionUser();
    static Engine::Task<void> Upload();

    static inline Kestrane::VelkariApi* _api = nullptr;
    static inline std::array<std::string, SlotCount> _saveSlots;
    static inline std::array<std::optional<Kestrane::Savedata>, SlotCount> _savedatas;
    /// The user each slot's record was read or created for.
    static inline std::array<std::string, SlotCount> _owners;
    static inline int _currentSlot = 0;
    static inline std::string _currentlySetId;
    static inline bool _uploading = false;
    static inline bool _pending = false;
    static inline unsigned _resets = 0;
};

}  // namespace Morvanthel
