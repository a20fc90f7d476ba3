/*
 * Fetches this year's best scores for the newest version and writes them into two labels, ranks
 * with names in one and scores in the other. SetVersions has to come before GetHighscores, or the
 * request goes out with an empty version text. Fetch shows the loading text, waits for the reply
 * and then replaces it.
 */
#include "game/hub/HubLeaderboard.h"

#include <fmt/format.h>

#include <ctime>

#include "account/highscores/HighScore.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"
#include "engine/host/Settings.h"
#include "engine/ui/Label.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

void HubLeaderboard::Describe(Engine::Schema<HubLeaderboard>& type) {
    type.Field("_names", &HubLeaderboard::_names)
        .Field("_scores", &HubLeaderboard::_scores)
        .Operation("GetHighscores", &HubLeaderboard::GetHighscores);
}

void HubLeaderboard::SetVersions(const std::vector<std::shared_ptr<Versioning::VersionData>>& versions) {
    _versions.clear();
    // Null entries are skipped and the order is kept, since Fetch takes the last text as the
    // current version.
    for (const auto& version : versions)
        if (version) _versions.push_back(version->Version);
}

void HubLeaderboard::GetHighscores() { Run(Fetch()); }

Engine::Task<void> HubLeaderboard::Fetch() {
    if (Engine::Label* names = _names.Get()) names->SetText(LoadingText);
    if (Engine::Label* scores = _scores.Get()) scores->SetText("");
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    gmtime_r(&now, &today);
    // tm_year counts from 1900, so a value of 100 gives the range 2000-1-1 to 2000-12-31. The year
    // is taken in UTC.
    const std::string from = fmt::format("{}-1-1", today.tm_year + 1900);
    const std::string to = fmt::format("{}-12-31", today.tm_year + 1900);
    const std::string version = _versions.empty() ? std::string() : _versions.back();
    std::string reply = co_await Kestrane::VelkariApi::GetHighScores(
        Engine::Settings::Get(GameManager::GameIdSetting), "score", version, from, to);
    Highscores::Highscores board;
    // FromJson returns a value when it fails, so an empty result means that the reply was read.
    const bool read = !Engine::FromJson(reply, board).has_value();
    std::string names, scores;
    int shown = 0;
    for (const auto& entry : board.highscores) {
        // Each entry adds one line to both texts, which keeps a name level with its score; the
        // loop ends after eight.
        if (shown == ShownEntries) break;
        ++shown;
        names += fmt::format("{}. {}\n", shown, entry.userName);
        scores += fmt::format("{}\n", entry.score);
    }
    // The labels are asked for again, as they may have gone during the wait.
    if (Engine::Label* label = _names.Get()) label->SetText(read && shown > 0 ? names : EmptyText);
    if (Engine::Label* label = _scores.Get()) label->SetText(scores);
}

}  // namespace Morvanthel
