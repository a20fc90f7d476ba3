/*
 * Reaches the avatar's stats through the registered run and its player, giving null when a link is
 * absent, and falls back to Endless without a game manager.
 */
#include "game/avatar/RunInterfaces.h"

#include "game/avatar/Player.h"
#include "game/avatar/Stats.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

// The cast also gives null for a component that does not implement RunServices.
RunServices* RunServices::Current() { return dynamic_cast<RunServices*>(_current.Get()); }

void RunServices::SetCurrent(Engine::Component& owner) { _current = Engine::Ref<Engine::Component>(owner); }

GameMode RunServices::RunGameMode() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->CurrentGameMode : GameMode::Endless;
}

Stats* RunServices::AvatarStats() {
    RunServices* run = Current();
    Player* player = run ? run->RunPlayer() : nullptr;
    return player ? player->Stats.Get() : nullptr;
}

}  // namespace Morvanthel
