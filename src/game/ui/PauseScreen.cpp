/*
 * Switches the pause menu on or off and refreshes its contents from the debug flag and the
 * player's stats. The refresh runs on hiding too, since show affects only the active flag.
 */
#include "game/ui/PauseScreen.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/avatar/Player.h"
#include "game/avatar/Stats.h"
#include "game/session/GameManager.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

void PauseScreen::Describe(Engine::Schema<PauseScreen>& type) {
    type.Field("_statsText", &PauseScreen::_statsText).Field("_debugPanel", &PauseScreen::_debugPanel);
}

void PauseScreen::ShowPauseScreen(bool show) {
    GetObject().SetActive(show);
    if (DebugPanel* panel = _debugPanel.Get()) {
        GameManager* manager = GameManager::Instance();
        panel->Show(manager && manager->DebugMode);
    }
    Player* player = RunPlayer();
    // Without a player or stats the label keeps its previous text.
    if (Engine::Label* stats = _statsText.Get(); stats && player && player->Stats)
        stats->SetText(player->Stats->GetStats());
}

}  // namespace Morvanthel
