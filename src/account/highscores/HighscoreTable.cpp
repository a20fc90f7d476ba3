#include "account/highscores/HighscoreTable.h"

#include "account/highscores/HighScore.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"

namespace Highscores {

void HighscoreTable::PostHighscore(const std::string& game, const std::string& user, int32_t score,
                                   int32_t kills, float time, const std::string& detail,
                                   const std::string& version, int32_t multiplierPercent,
                                   const std::string& token) {
    HighScore entry(game, user, "", score, kills, time, detail, version, multiplierPercent);
    Kestrane::VelkariApi::PostHighScore(Engine::ToJson(entry), token);
}

}  // namespace Highscores
