#include "game/session/GameManager.h"

#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Morvanthel {

void GameManager::Describe(Engine::Schema<GameManager>& type) {
    type.Field("_versions", &GameManager::_versions)
        .Field("_itemGroup", &GameManager::_itemGroup)
        .Field("DebugMode", &GameManager::DebugMode)
        .Field("UseTwitch", &GameManager::UseTwitch)
        .Field("TwitchSwarm", &GameManager::TwitchSwarm)
        .Field("TwitchChannel", &GameManager::TwitchChannel)
        .Field("CurrentGameMode", &GameManager::CurrentGameMode)
        .Field("CurrentNewGamePlus", &GameManager::CurrentNewGamePlus)
        .Field("IsLoading", &GameManager::IsLoading);
}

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
    UseTwitch = Engine::Preferences::GetInt("TwitchEnabled", 0) == 1;
    TwitchChannel = Engine::Preferences::GetString("TwitchUsername", "");
    TwitchSwarm = Engine::Preferences::GetInt("TwitchSwarmEnabled", 0) == 1;
    LoadGame();
}

void GameManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

bool GameManager::IsSignedIn() const { return false; }

void GameManager::LoadGame() {
    if (!IsSignedIn()) return;
}

void GameManager::SaveGame() {
    if (!IsSignedIn()) return;
}

}  // namespace Morvanthel
