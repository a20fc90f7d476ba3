#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/idsystem/IdGroup.h"
#include "foundation/versions/VersionData.h"
#include "game/saving/MorvanthelSaveData.h"
#include "game/session/GameMode.h"

namespace Halvo::Inventory {
class Inventory;
}

namespace Morvanthel {

/// The one component that lives for the whole program and owns the game-wide state: the version
/// list, the item catalogue, the audience-play settings and the mode of the next run.
class GameManager : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameManager>& type);

    /// The live manager; null before the title scene wakes.
    static GameManager* Instance() { return _instance.Get(); }

    const std::vector<std::shared_ptr<Versioning::VersionData>>& Versions() const { return _versions; }
    /// The newest version's text (the last entry), sent with leaderboard entries.
    std::string Version() const;
    const std::shared_ptr<ID::IdGroup>& ItemGroup() const { return _itemGroup; }

    /// Loads the signed-in user's cloud save; does nothing unless a user is signed in.
    void LoadGame();
    /// Uploads the save record; does nothing unless a user is signed in.
    void SaveGame();
    /// True while someone is signed in to the account server.
    bool IsSignedIn() const;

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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Versioning::VersionData>> _versions;
    std::shared_ptr<ID::IdGroup> _itemGroup;
    static inline Engine::Ref<GameManager> _instance;
};

}  // namespace Morvanthel
