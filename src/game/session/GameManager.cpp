/*
 * Keeps one manager alive across scenes and ties the account session, the cloud record and the
 * four inventories together. Awake hands the client and game id to SaveSystem and starts LoadGame,
 * whose coroutine fills SaveData and then the inventories. Saving goes the other way: RecordText
 * copies the inventories back into SaveData and turns it into JSON for SaveSystem. _savedText
 * holds the last text loaded or handed over, which lets SaveProgress skip an unchanged record.
 * Update watches the signed-in user and empties the slot cache when that user leaves.
 */
#include "game/session/GameManager.h"

#include <chrono>

#include "account/highscores/HighscoreTable.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/saving/SaveManager.h"
#include "game/inventory/Inventory.h"
#include "game/run/RunLinks.h"
#include "game/saving/SaveSystem.h"

namespace Morvanthel {

void GameManager::Describe(Engine::Schema<GameManager>& type) {
    type.Field("_api", &GameManager::_api)
        .Field("_versions", &GameManager::_versions)
        .Field("_itemGroup", &GameManager::_itemGroup)
        .Field("DebugMode", &GameManager::DebugMode)
        .Field("UseTwitch", &GameManager::UseTwitch)
        .Field("TwitchSwarm", &GameManager::TwitchSwarm)
        .Field("TwitchChannel", &GameManager::TwitchChannel)
        .Field("CurrentGameMode", &GameManager::CurrentGameMode)
        .Field("CurrentNewGamePlus", &GameManager::CurrentNewGamePlus)
        .Field("IsLoading", &GameManager::IsLoading)
        .Field("SaveData", &GameManager::SaveData);
}

// An empty list or a null last entry gives an empty text; the list must be tested first, as back()
// needs at least one element.
std::string GameManager::Version() const {
    return _versions.empty() || !_versions.back() ? "" : _versions.back()->Version;
}

void GameManager::Awake() {
    if (_instance) {
        // A later manager (the title reloaded) leaves the first one in charge.
        Engine::World::Get().Destroy(*this);
        return;
    }
    _instance = this;
    Engine::World::Get().DontDestroyOnLoad(GetObject());
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    SaveSystem::SetApi(_api.Get());
    SaveSystem::SetGameId(Engine::Settings::Get(GameIdSetting));
    // Taken before LoadGame, because a load overwrites SaveData and a failed one has to fall back
    // on the scene's values.
    _defaultRecord = SaveData;
    UseTwitch = Engine::Preferences::GetInt("TwitchEnabled", 0) == 1;
    TwitchChannel = Engine::Preferences::GetString("TwitchUsername", "");
    TwitchSwarm = Engine::Preferences::GetInt("TwitchSwarmEnabled", 0) == 1;
    LoadGame();
}

Kestrane::VelkariApi* GameManager::Api() const { return _api.Get(); }

void GameManager::OnDestroy() {
    // A surplus manager destroyed in Awake also ends up here, and must not take the client away
    // from the one in charge.
    if (_instance.Get() != this) return;
    _instance.Reset();
    SaveSystem::SetApi(nullptr);
}

bool GameManager::IsSignedIn() const { return _api && _api->IsLoggedIn(); }

namespace {

// Looks the manager up at each call, so the run's links hold no pointer to it and give false or
// empty text once it is gone or the user has signed out.
Kestrane::VelkariApi* SignedInApi() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsSignedIn() ? manager->Api() : nullptr;
}

}  // namespace

void GameManager::ConnectRun() {
    RunLinks::IsLoggedIn = [] { return SignedInApi() != nullptr; };
    RunLinks::UserId = [] {
        Kestrane::VelkariApi* api = SignedInApi();
        return api ? api->AccountData()->user._id : std::string();
    };
    RunLinks::SessionToken = [] {
        Kestrane::VelkariApi* api = SignedInApi();
        return api ? api->Token() : std::string();
    };
    // Unlike the links around it, which ask at each call, this value is read once, when the run is
    // connected.
    RunLinks::GameServerId = Engine::Settings::Get(GameIdSetting);
    RunLinks::PostHighscore = [](const HighscoreEntry& entry) {
        Highscores::HighscoreTable::PostHighscore(entry.gameId, entry.userId, entry.score, entry.kills,
                                                  entry.timeSurvived, entry.details, entry.version,
                                                  entry.multiplierPercent, entry.token);
    };
}

// Drives the network and the waiting coroutines by hand, since an upload moves on only when its
// reply is polled and its coroutine resumed. It returns at once if nothing is in flight, and
// otherwise when the upload ends or the deadline passes.
void GameManager::FinishUploads(double seconds) {
    using Clock = std::chrono::steady_clock;
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    if (SaveSystem::IsUploading()) Engine::Log::Info("Waiting for the last save to reach the server");
    while (SaveSystem::IsUploading() && Clock::now() < deadline) {
        Engine::WebRequests::WaitForActivity(UploadPollMilliseconds);
        Engine::WebRequests::Poll();
        Engine::Tasks::ResumeWaiting();
    }
    if (SaveSystem::IsUploading())
        Engine::Log::Warning("The last save did not reach the server before quitting");
}

void GameManager::Update() {
    if (_instance.Get() != this) return;
    std::string user = IsSignedIn() ? _api->AccountData()->user._id : std::string();
    // A sign-out or a change of user drops the slots read for the one before.
    if (!_sessionUser.empty() && user != _sessionUser) SaveSystem::ResetSaveSystem();
    _sessionUser = user;
}

void GameManager::LoadGame() {
    if (!IsSignedIn()) return;
    // Set before the coroutine starts, so SaveProgress stays quiet until Load has replaced the
    // record and the inventories.
    IsLoading = true;
    Run(Load());
}

// Ends with a record in every case: the one read, a newly created one or the scene's default. The
// inventories are then rebuilt from whichever it was.
Engine::Task<void> GameManager::Load() {
    SaveSystem::SetApi(_api.Get());
    auto result = co_await SaveSystem::LoadFromCloud(CloudSlot);
    std::optional<MorvanthelSaveData> record;
    if (result == SaveSystem::LoadResult::Loaded) {
        record.emplace();
        // FromJson returns an error when it fails, so a true result here means the text could not
        // be read. The half-filled record is then dropped and the default takes over below.
        if (auto error = Engine::FromJson(SaveSystem::CurrentSaveSlot(), *record)) {
            Engine::Log::Error("The cloud save cannot be read: " + *error);
            record.reset();
        }
    } else if (result == SaveSystem::LoadResult::Missing) {
        // Only a server that says there is no record gets a fresh one.
        MorvanthelSaveData fresh;
        if (co_await SaveSystem::CreateSave(CloudSlot, Engine::ToJson(fresh))) {
            record.emplace();
            // Reads back the text the server returned, so that play starts from what is really
            // stored.
            if (Engine::FromJson(SaveSystem::CurrentSaveSlot(), *record)) record.reset();
        }
    }
    if (!record) {
        // Play on the default record; with no record read, nothing is uploaded.
        Engine::Log::Error("The cloud save could not be loaded; playing on a default record");
        // Drops the cached record as well, even one that arrived but could not be read, so that a
        // later Save has nothing to upload over it.
        SaveSystem::ResetSaveSystem();
        record = _defaultRecord;
    } else {
        Engine::Log::Info(SaveSystem::CurrentSaveSlot());
    }
    SaveData = std::move(*record);
    FillInventory(Inventory, "Inventory", SaveData._inventory, _unknownEntries[0]);
    FillInventory(FoodInventory, "FoodInventory", SaveData._foodInventory, _unknownEntries[1]);
    // Has to follow the fill, which creates the inventory object on the first load.
    FoodInventory->MaxSize = FoodMaxSize;
    FillInventory(WeaponInventory, "WeaponInventory", SaveData._weaponInventory, _unknownEntries[2]);
    FillInventory(ArmorInventory, "ArmorInventory", SaveData._armorInventory, _unknownEntries[3]);
    // The baseline is the record written out anew, not the text received, so differences in layout
    // or entry order alone do not count as progress.
    _savedText = RecordText();
    IsLoading = false;
}

void GameManager::FillInventory(Engine::Ref<Halvo::Inventory::Inventory>& target, const char* name,
                                const Halvo::Saving::InventorySaveData& saved,
                                std::vector<Halvo::Saving::ItemSaveSlots>& unknown) {
    // The object is made once, as a child of the manager, and reused by later loads, which replace
    // its slot list.
    if (!target) {
        auto& object = Engine::World::Get().CreateObject(name);
        object.SetParent(&GetObject());
        target =
            Engine::Ref<Halvo::Inventory::Inventory>(&object.AddComponent<Halvo::Inventory::Inventory>());
    }
    // Entries left from an earlier load would otherwise be written into this record too.
    unknown.clear();
    target->ResetSlots(std::make_shared<Halvo::Inventory::Inventory::SlotList>(
        SaveSystem::LoadInventorySlots(saved._inventory, _itemGroup.get(), &unknown)));
}

// Uploads even when nothing changed, unlike SaveProgress, and notes the text so that the next
// SaveProgress does not send it again.
void GameManager::SaveGame() {
    Saving::SaveManager::Save();
    if (!IsSignedIn()) return;
    _savedText = RecordText();
    SaveSystem::Save(_savedText);
}

void GameManager::SaveProgress() {
    Saving::SaveManager::Save();
    // During a load the record in memory is about to be replaced, so it must not be sent.
    if (!IsSignedIn() || IsLoading) return;
    std::string text = RecordText();
    if (text == _savedText) return;
    _savedText = std::move(text);
    SaveSystem::Save(_savedText);
}

// Also updates SaveData as it goes, so both the load and the save paths leave it in step with the
// inventories.
std::string GameManager::RecordText() {
    auto saved = [this](const Engine::Ref<Halvo::Inventory::Inventory>& inventory, size_t which) {
        Halvo::Saving::InventorySaveData data;
        // An inventory that does not exist yet adds no entries, and only the kept unknown ones are
        // written.
        if (auto entries = SaveSystem::GetInventorySave(inventory.Get()))
            data._inventory = std::move(*entries);
        auto& kept = _unknownEntries[which];
        // Unknown entries go last: a saved order of a, x, b with x unknown is written as a, b, x.
        // The index must match the one given to FillInventory, or entries would move to another
        // inventory.
        data._inventory.insert(data._inventory.end(), kept.begin(), kept.end());
        return data;
    };
    SaveData._inventory = saved(Inventory, 0);
    SaveData._foodInventory = saved(FoodInventory, 1);
    SaveData._weaponInventory = saved(WeaponInventory, 2);
    SaveData._armorInventory = saved(ArmorInventory, 3);
    return Engine::ToJson(SaveData);
}

}  // namespace Morvanthel
