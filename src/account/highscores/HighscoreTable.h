#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Highscores {

/// The leaderboard of one game: posts a run's entry to the account server.
class HighscoreTable : public Engine::Component {
public:
    static void Describe(Engine::Schema<HighscoreTable>&) {}

    /// Sends one entry with the session token as bearer; the user name goes as "".
    static void PostHighscore(const std::string& game, const std::string& user, int32_t score, int32_t kills,
                              float time, const std::string& detail, const std::string& version,
                              int32_t multiplierPercent, const std::string& token);
};

}  // namespace Highscores
