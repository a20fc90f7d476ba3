/*
 * Prepares a high-score board and shows it: Open sets the game id and versions, activates the
 * panel and then requests the scores, while Close only hides it.
 */
#include "game/ui/account/LeaderboardOpener.h"

#include "account/highscores/HighscoreTable.h"
#include "engine/host/Settings.h"
#include "engine/scene/Object.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

void LeaderboardOpener::Describe(Engine::Schema<LeaderboardOpener>& type) {
    type.Field("_board", &LeaderboardOpener::_board)
        .Operation("Open", &LeaderboardOpener::Open)
        .Operation("Close", &LeaderboardOpener::Close);
}

void LeaderboardOpener::Open() {
    Highscores::HighscoreTable* board = _board.Get();
    if (!board) return;
    board->Game = Engine::Settings::Get(GameManager::GameIdSetting);
    // Versions are added only while the list is empty, so opening again makes no duplicates; null
    // entries are skipped.
    if (GameManager* manager = GameManager::Instance(); manager && board->Versions.empty())
        for (auto& version : manager->Versions())
            if (version) board->Versions.push_back(version->Version);
    board->GetObject().SetActive(true);
    board->GetHighscores();
}

void LeaderboardOpener::Close() {
    if (Highscores::HighscoreTable* board = _board.Get()) board->GetObject().SetActive(false);
}

}  // namespace Morvanthel
