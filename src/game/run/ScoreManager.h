#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/session/GameMode.h"

namespace Morvanthel {

class AvatarHud;

/// The run's score and clock: kills and their score, the seconds survived (standing still while
/// paused), the end of the timed modes, and the figures of the end screens and the payout.
class ScoreManager : public Engine::Component {
public:
    static void Describe(Engine::Schema<ScoreManager>& type);

    /// Kills per step of the reward pool.
    static constexpr int KillsPerRewardTier = 500;

    /// Adds a kill's score and counts the kill.
    void KillEnemy(int score);
    void AddScore(int score) { Score += score; }

    int ScorePerSecond() const { return _scorePerSecond; }
    int ScorePerEnemy() const { return _scorePerEnemy; }
    int EnemyScore() const { return EnemiesKilled * _scorePerEnemy; }
    int TimeScore() const;
    /// Factor of the avatar's remaining hit points.
    float LifeLeft() const;
    int FinalScore() const;
    std::string FinalScoreText() const;
    std::string TimeSurvivedString() const { return ClockText(TimeSurvived); }
    /// Seconds to the limit of the current mode (the short limit outside the long mode).
    float TimeLeft() const;
    std::string TimeLeftString() const { return ClockText(TimeLeft()); }
    float TimeMultiplier() const { return Factor(GetTimeIntervals()); }
    int GetEarnedPoints() const;
    int EnemyMultiplier() const { return EnemiesKilled / KillsPerRewardTier; }
    int GetTimeIntervals() const;

    /// The step factor of the life and time multipliers: 1 + 0.1 per step up to 5, then 1.7.
    static float Factor(int steps);
    /// Minutes and seconds as "mm:ss".
    static std::string ClockText(float seconds);

    int Score = 0;
    int EnemiesKilled = 0;
    float TimeSurvived = 0;

protected:
    void Update() override;

private:
    static GameMode Mode();
    int AvatarHp() const;

    int _scorePerSecond = 10;
    int _scorePerEnemy = 10;
    float _longTime = 1800;
    float _shortTime = 600;
    Engine::Ref<AvatarHud> _gui;
};

}  // namespace Morvanthel
