#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/idsystem/IdGroup.h"
#include "foundation/versions/VersionData.h"
#include "game/saving/InventorySaveData.h"
#include "game/saving/MorvanthelSaveData.h"
#include "game/session/GameMode.h"

namespace Halvo::Inventory {
class Inventory;
}
namespace Kestrane {
class VelkariApi;
}

namespace Morvanthel {

/// The one component that lives for the whole program and owns the game-wide state: the version
/// list, the item catalogue, the audience-play settings, the mode of the next run, the account
/// client, the cloud save record and the four inventories loaded from it.
class GameManager : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameManager>& type);

    /// The live manager; null before the title scene wakes.
    static GameManager* Instance() { return _instance.Get(); }

    /// The account client; null when the scene gave none.
    Kestrane::VelkariApi* Api() const;
    const std::vector<std::shared_ptr<Versioning::VersionData>>& Versions() const { return _versions; }
    /// The newest version's text (the last entry), sent with leaderboard entries.
    std::string Version() const;
    const std::shared_ptr<ID::IdGroup>& ItemGroup() const { return _itemGroup; }

    /// Loads the signed-in user's cloud save into `SaveData` and the four inventories; does
    /// nothing unless a user is signed in. A read that fails leaves the game on the default
    /// record, with nothing uploaded until a later load succeeds.
    void LoadGame();
    /// Writes the local save store, then copies the inventories into `SaveData` and uploads its
    /// JSON; the upload needs a signed-in user.
    void SaveGame();
    /// For the moments when progress would otherwise wait for the store's timer or be lost
    /// (back at the hub or the title, quitting): writes the local save store, and uploads the
    /// record only when it changed since it was last loaded or sent and no load is under way.
    void SaveProgress();
    /// True while someone is signed in to the account server.
    bool IsSignedIn() const;

    /// Connects the run to the account server through the live manager's client: who is
    /// signed in, the session token, the game's server id and the leaderboard post.
    static void ConnectRun();
    /// Lets a save upload still in flight finish, for at most `seconds`; for quitting.
    static void FinishUploads(double seconds);
    static constexpr double QuitUploadWaitSeconds = 3;
    static constexpr int UploadPollMilliseconds = 10;

    bool DebugMode = false;
    bool UseTwitch = false;
    bool TwitchSwarm = false;
    std::string TwitchChannel;
    GameMode CurrentGameMode = GameMode::Endless;
    int CurrentNewGamePlus = 1;
    bool IsLoading = false;
    /// The session's save record; the title scene's default until the first cloud load.
    MorvanthelSaveData SaveData;
    /// The four inventories; absent until the first cloud load (read as empty, skipped on write).
    Engine::Ref<Halvo::Inventory::Inventory> Inventory;
    Engine::Ref<Halvo::Inventory::Inventory> FoodInventory;
    Engine::Ref<Halvo::Inventory::Inventory> WeaponInventory;
    Engine::Ref<Halvo::Inventory::Inventory> ArmorInventory;

    static constexpr int TargetFrameRate = 60;
    static constexpr int CloudSlot = 0;
    static constexpr int FoodMaxSize = 1;
    static constexpr const char* GameIdSetting = "game_id";

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Load();
    /// `SaveData` with the four inventories copied in, as the cloud slot's JSON.
    std::string RecordText();
    void FillInventory(Engine::Ref<Halvo::Inventory::Inventory>& target, const char* name,
                       const Halvo::Saving::InventorySaveData& saved,
                       std::vector<Halvo::Saving::ItemSaveSlots>& unknown);

    Engine::Ref<Kestrane::VelkariApi> _api;
    std::vector<std::shared_ptr<Versioning::VersionData>> _versions;
    std::shared_ptr<ID::IdGroup> _itemGroup;
    /// Saved entries whose id names no item, per inventory, written back unchanged.
    std::array<std::vector<Halvo::Saving::ItemSaveSlots>, 4> _unknownEntries;
    /// The user of the open session as last seen, to notice a sign-out.
    std::string _sessionUser;
    /// The record's text as last loaded or handed to the upload.
    std::string _savedText;
    /// The scene's record, played on when no cloud record could be read.
    MorvanthelSaveData _defaultRecord;
    static inline Engine::Ref<GameManager> _instance;
};

}  // namespace Morvanthel
