/*
 * Stores the portal's mode in the game manager, clears the pause and loads the run scene. The mode
 * is set before the load because the run's clock reads it from there.
 */
#include "game/run/RunPortal.h"

#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

void RunPortal::Describe(Engine::Schema<RunPortal>& type) {
    type.Field("_gameMode", &RunPortal::_gameMode).Operation("Enter", &RunPortal::Enter);
}

void RunPortal::Enter() {
    if (_isLoading) return;
    _isLoading = true;
    if (GameManager* manager = GameManager::Instance()) manager->CurrentGameMode = _gameMode;
    Core::PauseManager::ResetPause();
    Engine::World::Get().LoadScene(RunBuildIndex);
}

}  // namespace Morvanthel
