/*
 * Checks the experience numbers against tables, then takes one bar through two level-ups to show
 * what becomes of damage and surplus.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/avatar/Stats.h"
#include "game/skills/Experience.h"

using namespace Morvanthel;

TEST(ExperienceTest, OrbWorthDependsOnRunLengthAndGain) {
    struct Case {
        float gain;
        GameMode mode;
        int xp;
    } cases[] = {
        {1, GameMode::Short, 180},   {1, GameMode::Long, 75},          {1, GameMode::Endless, 100},
        {1.1f, GameMode::Long, 82},  {1.025f, GameMode::Endless, 102}, {1.05f, GameMode::Long, 79},
        {0.5f, GameMode::Short, 90}, {0, GameMode::Short, 0},
    };
    // The worth is rounded to the nearest whole number, not cut: 75 * 1.05 = 78.75 gives 79.
    // Halves go to the even side, so 75 * 1.1 = 82.5 gives 82 and 100 * 1.025 = 102.5 gives 102.
    for (auto& c : cases) EXPECT_EQ(Experience::XpGain(c.gain, c.mode), c.xp) << c.gain << " " << int(c.mode);
}

TEST(ExperienceTest, TargetsGrowByBandOfLevels) {
    struct Case {
        int level, target;
    } cases[] = {{2, 1600},   {3, 2400},   {9, 7200},   {10, 10000},  {19, 19000},
                 {20, 30000}, {30, 69000}, {39, 89700}, {40, 148000}, {41, 151700}};
    // Each target is the level times a factor that rises by band: 800 at 9, 1000 at 10, 1500 at
    // 20, 2300 at 30 and 3700 at 40.
    for (auto& c : cases) EXPECT_EQ(Experience::XpTarget(c.level), c.target) << "level " << c.level;
}

TEST(ExperienceTest, LevelUpAddsDamageAndLosesTheSurplus) {
    Engine::World::Shutdown();
    auto& stats = Engine::World::Get().CreateObject("Avatar").AddComponent<Stats>();
    stats.SetStats(CharacterData{}, GunData{});
    Experience bar;
    bar.Reset();
    // The orb that fills the bar ends the loop uncounted, hence the + 1 below.
    int orbs = 0;
    while (!bar.Add(Experience::XpGain(1, GameMode::Endless))) ++orbs;
    EXPECT_EQ(orbs + 1, 10) << "the first level needs ten orbs of 100";
    bar.LevelUp(stats);
    EXPECT_EQ(bar.Level(), 2);
    EXPECT_EQ(bar.Xp(), 0);
    EXPECT_EQ(bar.Target(), 1600);
    EXPECT_EQ(stats.Damage(), 4) << "every level adds 2 before the card";

    bar.Add(1500);
    EXPECT_FALSE(bar.Add(50));
    EXPECT_FLOAT_EQ(bar.Fill(), 1550.0f / 1600.0f);
    // The bar stands at 1550 of 1600, so this orb overshoots by 4950, more than the whole next
    // target of 2400.
    EXPECT_TRUE(bar.Add(5000)) << "one big orb fills the bar";
    bar.LevelUp(stats);
    EXPECT_EQ(bar.Level(), 3);
    EXPECT_EQ(bar.Xp(), 0) << "the surplus is lost: one orb gives one level";
    EXPECT_EQ(stats.Damage(), 6);
    Engine::World::Shutdown();
}
