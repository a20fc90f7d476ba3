/*
 * Holds the leaderboard's records: HighscoreTable writes a HighScore as JSON when posting and
 * reads a list of them back from a query. One Describe names the keys for both directions, so
 * renaming a key changes what is sent and what is understood.
 */
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/data/Schema.h"

namespace Highscores {

/// One leaderboard entry, as posted and as read back.
struct HighScore {
    static void Describe(Engine::Schema<HighScore>& type) {
        type.Field("gameId", &HighScore::gameId)
            .Field("userId", &HighScore::userId)
            .Field("userName", &HighScore::userName)
            .Field("score", &HighScore::score)
            .Field("kills", &HighScore::kills)
            .Field("time", &HighScore::time)
            .Field("detail", &HighScore::detail)
            .Field("version", &HighScore::version)
            .Field("multiplierPercent", &HighScore::multiplierPercent);
    }
    // Written out because the constructor below suppresses the implicit one; an entry made this
    // way has empty texts and zero numbers.
    HighScore() = default;
    /// `seconds` is kept as whole seconds, rounded down.
    HighScore(std::string game, std::string user, std::string name, int32_t scoreValue, int32_t killCount,
              float seconds, std::string detailText, std::string versionText, int32_t multiplier)
        : gameId(std::move(game)),
          userId(std::move(user)),
          userName(std::move(name)),
          score(scoreValue),
          kills(killCount),
          time(int32_t(std::floor(seconds))),
          detail(std::move(detailText)),
          version(std::move(versionText)),
          multiplierPercent(multiplier) {}

    std::string gameId;
    std::string userId;
    std::string userName;
    int32_t score = 0;
    int32_t kills = 0;
    // Whole seconds: 59.9 passed to the constructor is kept as 59.
    int32_t time = 0;
    std::string detail;
    std::string version;
    int32_t multiplierPercent = 0;
};

/// The reply of a leaderboard query, ranked by the server.
struct Highscores {
    static void Describe(Engine::Schema<Highscores>& type) {
        type.Field("highscores", &Highscores::highscores);
    }
    // The order is the ranking: HighscoreTable gives entry 0 rank 1 and does not sort.
    std::vector<HighScore> highscores;
};

}  // namespace Highscores
