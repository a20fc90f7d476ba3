#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Label;
class Object;
class RectTransform;
class Template;
}  // namespace Engine

namespace Highscores {

class DateSelecter;
class ScoreObject;

/// The leaderboard of one game: fetches the entries of one score type, version and date range
/// and shows one row per entry; posts a run's entry. Only the newest fetch's reply is shown.
class HighscoreTable : public Engine::Component {
public:
    static void Describe(Engine::Schema<HighscoreTable>& type);

    /// Sends one entry with the session token as bearer; the user name goes as "".
    static void PostHighscore(const std::string& game, const std::string& user, int32_t score, int32_t kills,
                              float time, const std::string& detail, const std::string& version,
                              int32_t multiplierPercent, const std::string& token);

    /// The game's server id and its versions (newest last); set before the board first opens.
    std::string Game;
    std::vector<std::string> Versions;
    int32_t CurrentVersion = 0;
    std::string FromDate = "2023-09-10";
    std::string ToDate = "2023-09-12";

    /// The rows now shown.
    const std::vector<Engine::Ref<ScoreObject>>& Rows() const { return _scores; }

    /// Fetches the board and rebuilds it when this is still the newest fetch.
    void GetHighscores();
    /// -1 steps to the previous version, anything else to the next, wrapping around.
    void OnNextVersion(int32_t i);
    /// 0 "score", 1 "kills", 2 "time"; any other value is refused.
    void SetSearchType(int32_t i);

    static constexpr float RowHeight = 30;
    static constexpr const char* SearchTypes[] = {"score", "kills", "time"};

protected:
    void Awake() override;

private:
    Engine::Task<void> Fetch();
    void ShowVersion();
    void Clear();

    std::string _searchType = "score";
    std::vector<Engine::Ref<ScoreObject>> _scores;
    std::shared_ptr<Engine::Template> _scoreObject;  ///< One row.
    Engine::Ref<Engine::RectTransform> _highscoreParent;
    Engine::Ref<Engine::Label> _scoreTypeText;
    Engine::Ref<Engine::Label> _versionText;
    Engine::Ref<DateSelecter> _fromDateSelector;
    Engine::Ref<DateSelecter> _toDateSelector;
    Engine::Ref<Engine::Object> _emptyText;  ///< Shown while the board has no row.
    uint64_t _fetches = 0;                   ///< Counts fetches, so that only the newest is shown.
};

}  // namespace Highscores
