/*
 * Shows the leaderboard for one game, score type, version and date range. Each control changes its
 * piece of that state and then calls GetHighscores, which runs Fetch; Fetch asks the server, drops
 * the reply if a newer fetch has begun, and otherwise replaces the rows. Awake has to hook up the
 * date pickers before they first report, or that first date is missed.
 */
#include "account/highscores/HighscoreTable.h"

#include <algorithm>
#include <stdexcept>

#include "account/highscores/DateSelecter.h"
#include "account/highscores/HighScore.h"
#include "account/highscores/ScoreObject.h"
#include "account/kestrane/Transport.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Content.h"
#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Highscores {

void HighscoreTable::Describe(Engine::Schema<HighscoreTable>& type) {
    type.Field("Game", &HighscoreTable::Game)
        .Field("Versions", &HighscoreTable::Versions)
        .Field("_searchType", &HighscoreTable::_searchType)
        .Field("_scoreObject", &HighscoreTable::_scoreObject)
        .Field("_highscoreParent", &HighscoreTable::_highscoreParent)
        .Field("_scoreTypeText", &HighscoreTable::_scoreTypeText)
        .Field("_versionText", &HighscoreTable::_versionText)
        .Field("_fromDateSelector", &HighscoreTable::_fromDateSelector)
        .Field("_toDateSelector", &HighscoreTable::_toDateSelector)
        .Field("_emptyText", &HighscoreTable::_emptyText)
        .Operation("GetHighscores", &HighscoreTable::GetHighscores)
        .Operation("OnNextVersion", &HighscoreTable::OnNextVersion)
        .Operation("SetSearchType", &HighscoreTable::SetSearchType);
}

void HighscoreTable::PostHighscore(const std::string& game, const std::string& user, int32_t score,
                                   int32_t kills, float time, const std::string& detail,
                                   const std::string& version, int32_t multiplierPercent,
                                   const std::string& token) {
    // The user's name is left empty in the posted entry; only the id in user identifies the
    // player.
    HighScore entry(game, user, "", score, kills, time, detail, version, multiplierPercent);
    Kestrane::VelkariApi::PostHighScore(Engine::ToJson(entry), token);
}

void HighscoreTable::Awake() {
    if (auto* label = _scoreTypeText.Get()) label->SetText(_searchType);
    if (Versions.empty()) Engine::Log::Error("The leaderboard opened without any game version");
    // Opens on the last version in the list: three versions give index 2. With none, max keeps the
    // index at 0 instead of -1, and code that uses the index tests for an empty list first.
    CurrentVersion = std::max(int32_t(Versions.size()) - 1, 0);
    ShowVersion();
    // The callbacks hold a Ref and ask it on each call instead of keeping a bare this, so they do
    // nothing when it yields null.
    Engine::Ref<HighscoreTable> self(this);
    if (auto* picker = _fromDateSelector.Get())
        picker->OnDateChange = [self](std::string date) {
            if (HighscoreTable* board = self.Get()) {
                board->FromDate = std::move(date);
                board->GetHighscores();
            }
        };
    if (auto* picker = _toDateSelector.Get())
        picker->OnDateChange = [self](std::string date) {
            if (HighscoreTable* board = self.Get()) {
                board->ToDate = std::move(date);
                board->GetHighscores();
            }
        };
    if (auto* empty = _emptyText.Get()) empty->SetActive(_scores.empty());
}

void HighscoreTable::ShowVersion() {
    if (auto* label = _versionText.Get(); label && !Versions.empty()) {
        label->SetLiteral(true);
        label->SetText("v" + Versions[size_t(CurrentVersion)]);
    }
}

void HighscoreTable::GetHighscores() { Run(Fetch()); }

Engine::Task<void> HighscoreTable::Fetch() {
    // If fetch 1 still waits when the player steps the version, the next fetch raises _fetches to
    // 2, and reply 1 is dropped because 1 is not 2.
    uint64_t fetch = ++_fetches;
    std::string body = co_await Kestrane::VelkariApi::GetHighScores(
        Game, _searchType, Versions.empty() ? "" : Versions[size_t(CurrentVersion)], FromDate, ToDate);
    // A later fetch was asked for meanwhile: its reply is the one to show.
    if (fetch != _fetches) co_return;
    Highscores reply;
    // A blank body or null counts as an empty board and clears the rows; an unreadable one returns
    // before Clear, so the rows shown so far stay.
    if (!Kestrane::Transport::IsBlank(body) && body != "null") {
        if (auto error = Engine::FromJson(body, reply)) {
            Engine::Log::Error("The leaderboard reply cannot be read: " + *error);
            co_return;
        }
    }
    Clear();
    auto* parent = _highscoreParent.Get();
    if (_scoreObject && parent) {
        for (size_t i = 0; i < reply.highscores.size(); ++i) {
            Engine::Object& row = Engine::Content::Instantiate(*_scoreObject, &parent->GetObject());
            auto* entry = row.GetComponent<ScoreObject>();
            if (!entry) continue;
            // Ranks start at 1. SetSearchType starts a newer fetch after changing _searchType, so
            // a reply that gets this far was asked for with the type used here.
            entry->Set(int32_t(i + 1), reply.highscores[i], _searchType);
            _scores.emplace_back(entry);
        }
        // The height follows the rows just built: ten rows make ten times RowHeight, and an empty
        // reply makes 0.
        parent->SetSizeDelta({0, RowHeight * float(_scores.size())});
    }
    if (auto* empty = _emptyText.Get()) empty->SetActive(_scores.empty());
}

void HighscoreTable::Clear() {
    for (auto& row : _scores)
        if (ScoreObject* entry = row.Get()) Engine::World::Get().Destroy(entry->GetObject());
    _scores.clear();
}

void HighscoreTable::OnNextVersion(int32_t i) {
    if (Versions.empty()) return;
    auto last = int32_t(Versions.size()) - 1;
    // Only -1 steps back; any other number steps forward. Both wrap: of three versions, index 0
    // goes back to 2 and index 2 goes on to 0.
    if (i == -1)
        CurrentVersion = CurrentVersion <= 0 ? last : CurrentVersion - 1;
    else
        CurrentVersion = CurrentVersion >= last ? 0 : CurrentVersion + 1;
    ShowVersion();
    GetHighscores();
}

void HighscoreTable::SetSearchType(int32_t i) {
    // Checked before anything changes, so a bad number leaves the type, the label and the rows as
    // they were.
    if (i < 0 || i >= int32_t(std::size(SearchTypes)))
        throw std::invalid_argument("There is no score type number " + std::to_string(i));
    _searchType = SearchTypes[i];
    if (auto* label = _scoreTypeText.Get()) label->SetText(_searchType);
    GetHighscores();
}

}  // namespace Highscores
