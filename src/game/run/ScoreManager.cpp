/*
 * Counts time and kills while the run is unpaused, and derives the score, multipliers and payout
 * from those totals on request. In the short and long modes Update also ends the run through the
 * round manager or refreshes the timer label.
 */
#include "game/run/ScoreManager.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/data/Numbers.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/run/RunHud.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

void ScoreManager::Describe(Engine::Schema<ScoreManager>& type) {
    type.Field("_scorePerSecond", &ScoreManager::_scorePerSecond)
        .Field("_scorePerEnemy", &ScoreManager::_scorePerEnemy)
        .Field("_longTime", &ScoreManager::_longTime)
        .Field("_shortTime", &ScoreManager::_shortTime)
        .Field("_gui", &ScoreManager::_gui);
}

GameMode ScoreManager::Mode() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->CurrentGameMode : GameMode::Endless;
}

int ScoreManager::AvatarHp() const {
    RoundManager* run = RoundManager::Instance();
    Morvanthel::Player* player = run ? run->Player() : nullptr;
    return player ? player->HP : 0;
}

void ScoreManager::Update() {
    if (Core::PauseManager::Pause) return;
    // Time is added before the mode check, so it also counts in modes without a limit.
    TimeSurvived += Engine::Time::DeltaTime();
    GameMode mode = Mode();
    if (mode != GameMode::Short && mode != GameMode::Long) return;
    float limit = mode == GameMode::Short ? _shortTime : _longTime;
    if (TimeSurvived >= limit) {
        if (RoundManager* run = RoundManager::Instance()) run->GameWon();
        // Returning here keeps the label from being written with zero or negative time left.
        return;
    }
    if (AvatarHud* hud = _gui.Get()) RunHudCalls::ShowTimer(hud, TimeLeftString());
}

void ScoreManager::KillEnemy(int score) {
    Score += score;
    EnemiesKilled += 1;
}

int ScoreManager::TimeScore() const { return _scorePerSecond * Engine::RoundHalfEven(double(TimeSurvived)); }

// Zero or fewer steps leave the value unchanged, and the jump to 1.7 starts at step 6.
float ScoreManager::Factor(int steps) {
    if (steps <= 0) return 1.0f;
    if (steps > 5) return 1.7f;
    static constexpr float steps1to5[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    return steps1to5[steps - 1];
}

float ScoreManager::LifeLeft() const { return Factor(AvatarHp()); }

int ScoreManager::FinalScore() const {
    // With Score 200, 30 kills and 600 seconds at the default rates, the total is 200 + 6000 + 300
    // = 6500. With 5 hit points left the factor is 1.5, giving 9750.
    float total = float(Score + TimeScore() + EnemiesKilled * _scorePerEnemy);
    return int(std::floor(LifeLeft() * total));
}

// Only full 300-second blocks count: 299 seconds give 0, 600 give 2.
int ScoreManager::GetTimeIntervals() const { return int(std::floor(TimeSurvived / 60.0f / 5.0f)); }

int ScoreManager::GetEarnedPoints() const {
    GameManager* manager = GameManager::Instance();
    float level = float(manager ? manager->CurrentNewGamePlus : 1);
    // At 600 seconds and level 1 the factor is 1.2, so 720 points are earned. Without a game
    // manager the level counts as 1.
    return int(std::floor(TimeMultiplier() * (TimeSurvived * level)));
}

float ScoreManager::TimeLeft() const {
    return (Mode() == GameMode::Long ? _longTime : _shortTime) - TimeSurvived;
}

std::string ScoreManager::ClockText(float seconds) {
    int minutes = int(std::floor(seconds / 60));
    // Fractions are dropped, so 125.9 seconds reads "02:05".
    int rest = int(std::floor(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

std::string ScoreManager::FinalScoreText() const {
    int final = FinalScore();
    return fmt::format(
        "Score: {}\nEnemies Killed: {} * {} = {}\nTime Survived: {} * {} = {}\nLife left: {} = {} x {} "
        "\nTotal: {}",
        Score, EnemiesKilled, _scorePerEnemy, EnemyScore(), TimeSurvivedString(), _scorePerSecond,
        TimeScore(), AvatarHp(), final, Engine::FormatShortest(LifeLeft()), final);
}

}  // namespace Morvanthel
