/*
 * Checks the arithmetic behind scores, earned points and timer texts, and how the run clock
 * behaves when paused and in different game modes. The calculation tests write the score's fields
 * and call the functions directly, while the clock tests step frames and watch the run and the
 * HUD.
 */
#include "game/run/RunFlowFixture.h"

namespace RunFlowTesting {

using ScoreTest = RunFlowTest;

TEST_F(ScoreTest, FinalScoreAppliesTheLifeFactorToScoreTimeAndKills) {
    struct Case {
        int hp;
        float factor;
        int final;
    };
    // Score 100, 20 kills (200 bonus), 12.5 s (rounded to 12: 120): 420 before the factor.
    for (Case c : {Case{0, 1.0f, 420}, Case{1, 1.1f, 462}, Case{5, 1.5f, 630}, Case{6, 1.7f, 714},
                   Case{9, 1.7f, 714}}) {
        // The factor jumps from 1.5 at 5 HP to 1.7 at 6, and 9 HP earns no more than that.
        score->Score = 100;
        score->EnemiesKilled = 20;
        score->TimeSurvived = 12.5f;
        player->HP = c.hp;
        EXPECT_FLOAT_EQ(score->LifeLeft(), c.factor) << c.hp;
        EXPECT_EQ(score->FinalScore(), c.final) << c.hp;
    }
    score->TimeSurvived = 13.5f;
    EXPECT_EQ(score->TimeScore(), 140);  // halves go to the even second
}

TEST_F(ScoreTest, EarnedPointsGrowWithFiveMinuteIntervals) {
    struct Case {
        float seconds;
        int intervals;
        float factor;
        int points;
    };
    // Fractions are dropped, so 299.5 seconds earn 299 points. The factor does not grow evenly:
    // six intervals give 1.7, hence 1800 * 1.7 = 3060.
    for (Case c : {Case{299.5f, 0, 1.0f, 299}, Case{300, 1, 1.1f, 330}, Case{600, 2, 1.2f, 720},
                   Case{1800, 6, 1.7f, 3060}}) {
        score->TimeSurvived = c.seconds;
        EXPECT_EQ(score->GetTimeIntervals(), c.intervals) << c.seconds;
        EXPECT_FLOAT_EQ(score->TimeMultiplier(), c.factor) << c.seconds;
        EXPECT_EQ(score->GetEarnedPoints(), c.points) << c.seconds;
    }
    // At New Game Plus 2 the 720 points of a ten-minute run double.
    game->CurrentNewGamePlus = 2;
    score->TimeSurvived = 600;
    EXPECT_EQ(score->GetEarnedPoints(), 1440);
}

TEST_F(ScoreTest, TextsOfTheEndScreensAndTheTimer) {
    score->KillEnemy(30);
    score->KillEnemy(20);
    score->AddScore(5);
    score->TimeSurvived = 299.9f;
    player->HP = 2;
    EXPECT_EQ(score->TimeSurvivedString(), "04:59");
    // The clock text cuts 299.9 seconds to 04:59, but the time score rounds them to 300. The total
    // is (55 + 20 + 3000) * 1.2 = 3690.
    EXPECT_EQ(score->FinalScoreText(),
              "Score: 55\nEnemies Killed: 2 * 10 = 20\nTime Survived: 04:59 * 10 = 3000\n"
              "Life left: 2 = 3690 x 1.2 \nTotal: 3690");
    game->CurrentGameMode = GameMode::Long;
    EXPECT_EQ(score->TimeLeftString(), "25:00");
    game->CurrentGameMode = GameMode::Endless;
    EXPECT_EQ(score->TimeLeftString(), "05:00");
}

TEST_F(ScoreTest, TheClockStandsStillWhilePausedAndEndsAShortRunOnce) {
    game->CurrentGameMode = GameMode::Short;
    score->TimeSurvived = 590;
    Frames(1);
    EXPECT_EQ(hud->timer, "00:09");
    Core::PauseManager::SetPause(true);
    // Close enough to the 600-second limit for one running frame to cross it, so only the pause
    // holds the win back.
    score->TimeSurvived = 599.99f;
    Frames(3);
    EXPECT_FLOAT_EQ(score->TimeSurvived, 599.99f);
    EXPECT_FALSE(run->GameWasWon);

    Core::PauseManager::SetPause(false);
    Frames(1);
    EXPECT_TRUE(run->GameWasWon);
    EXPECT_EQ(player->State(), Player::GameState::Won);
    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_EQ(run->EarnedPoints, 720);
    run->GameWon();  // a second call changes nothing
    EXPECT_EQ(game->SaveData._corruptionPoints, 720);
}

TEST_F(ScoreTest, EndlessRunsHaveNoLimitAndNoTimer) {
    // Far beyond the 600 seconds that end a short run.
    score->TimeSurvived = 5000;
    Frames(2);
    EXPECT_FALSE(run->GameWasWon);
    EXPECT_EQ(hud->timer, "");
}

}  // namespace RunFlowTesting
