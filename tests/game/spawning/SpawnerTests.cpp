#include <algorithm>

#include "foundation/LogCapture.h"
#include "game/actors/ActorFixture.h"
#include "game/actors/Enemy.h"
#include "game/spawning/EnemySpawner.h"
#include "game/spawning/Spawner.h"
#include "game/spawning/WaveData.h"

namespace ActorTest {

using SpawnerTest = ActorFixture;

int Count(const std::string& name) {
    int found = 0;
    Engine::World::Get().ForEachObject([&](Engine::Object& o) { found += o.Name() == name; });
    return found;
}

// The wave clock counts from the spawner's first frame, start delay and ruined time
// included; the schedule's times are cumulative (2 s, then 5 s).
TEST_F(SpawnerTest, TheScheduleMovesOnByTheSpawnersOwnClock) {
    auto& nest = *Make("nest", {0, 20}).GetComponent<EnemySpawner>();
    Frames(60);
    nest.Damage(50, Ailments::None, false);
    ASSERT_TRUE(nest.IsDead());
    Frames(58);
    EXPECT_EQ(nest.CurrentWave(), 0);
    Frames(3);
    EXPECT_EQ(nest.CurrentWave(), 1) << "switched while ruined";
    EXPECT_EQ(nest.WaveTimerMax(), 0.25f);
    Frames(178);
    EXPECT_EQ(nest.CurrentWave(), 1);
    Frames(3);
    EXPECT_EQ(nest.CurrentWave(), 2);
    Frames(600);
    EXPECT_EQ(nest.CurrentWave(), 2) << "the last entry stops the clock";
}

// Start delay 0.5 s; the first release comes two frames after the start; each release sets
// the countdown to the interval and shrinks it while it is at least the minimum.
TEST_F(SpawnerTest, IntervalsShrinkPerReleaseDownToJustBelowTheMinimum) {
    auto& nest = *Make("nest", {0, 20}).GetComponent<EnemySpawner>();
    int frame = 0;
    std::vector<int> releases;
    std::vector<float> intervals;
    while (releases.size() < 5 && frame < 600) {
        int before = Count("Enemy");
        Frames(1);
        ++frame;
        if (Count("Enemy") > before) {
            releases.push_back(frame);
            intervals.push_back(nest.WaveTimerMax());
        }
    }
    ASSERT_EQ(releases.size(), 5u);
    EXPECT_EQ(releases[0], 30 + 2);
    EXPECT_EQ(intervals, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.25f, 0.25f}));
    EXPECT_NEAR(releases[1] - releases[0], 61, 1) << "1 s plus the frame below zero";
    EXPECT_NEAR(releases[2] - releases[1], 46, 1);
}

TEST_F(SpawnerTest, ANewWaveResetsTheIntervalButNotTheRunningCountdown) {
    auto& nest = *Make("nest", {0, 20}).GetComponent<EnemySpawner>();
    Frames(115);
    float countdown = nest.SpawnTimer();
    Frames(6);
    ASSERT_EQ(nest.CurrentWave(), 1);
    EXPECT_EQ(nest.WaveTimerMax(), 0.25f);
    EXPECT_NEAR(nest.SpawnTimer(), countdown - 6 / 60.0f, 1e-4f);
}

// A ruined spawner ignores shots, but other damage breaks it again and restarts the countdown;
// it comes back whole. Its deaths give nothing, and shots on it roll no ailment.
TEST_F(SpawnerTest, RuinIgnoresShotsRestartsOnOtherDamageAndRestores) {
    SetRate("_burnActivationRate", 1);
    auto& nest = *Make("nest", {0, 20}).GetComponent<EnemySpawner>();
    Frames(1);
    Shoot({0, 20}, 20);
    Frames(1);
    EXPECT_EQ(nest.Hp(), 30);
    EXPECT_FALSE(nest.Ailment().IsBurning) << "shots roll no ailment on a spawner";
    nest.Damage(30, Ailments::None, false);
    ASSERT_TRUE(nest.IsDead());
    Frames(60);
    Projectile& ignored = Shoot({0, 20}, 20);
    Frames(1);
    EXPECT_EQ(ignored.Hits, 1) << "a ruin is not hit";
    float left = nest.RestoreTimer();
    nest.Damage(5, Ailments::None, false);
    EXPECT_GT(nest.RestoreTimer(), left);
    EXPECT_FLOAT_EQ(nest.RestoreTimer(), 3);
    Frames(182);
    EXPECT_FALSE(nest.IsDead());
    EXPECT_EQ(nest.Hp(), 50);
    EXPECT_TRUE(run->orbs.empty());
    EXPECT_TRUE(run->kills.empty());
    EXPECT_EQ(run->defeated, 0);
}

TEST_F(SpawnerTest, PausedSpawnersReleaseNothingAndTheirClocksStand) {
    auto& nest = *Make("nest", {0, 20}).GetComponent<EnemySpawner>();
    Frames(40);
    Core::PauseManager::SetPause(true);
    int enemies = Count("Enemy");
    float clock = nest.WaveTimer(), countdown = nest.SpawnTimer();
    Frames(300);
    EXPECT_EQ(Count("Enemy"), enemies);
    EXPECT_EQ(nest.WaveTimer(), clock);
    EXPECT_EQ(nest.SpawnTimer(), countdown);
    Core::PauseManager::SetPause(false);
    Frames(120);
    EXPECT_GT(Count("Enemy"), enemies);
}

// A schedule that promises one more entry than it has, or an entry without a wave, would be read
// past its end; such a nest says so and stands idle.
TEST_F(SpawnerTest, ABrokenScheduleLeavesTheNestIdleWithAnError) {
    auto schedule = Engine::Assets::Load<SpawnerData>("data/schedule");
    for (const char* fault : {"no end", "no wave"}) {
        SCOPED_TRACE(fault);
        WaveOrder& last = schedule->_waves.back();
        if (std::string(fault) == "no end")
            last._hasNextWave = true;
        else
            last = WaveOrder{};
        LogCapture log;
        auto& nest = *Make("nest", {0, 20}).GetComponent<EnemySpawner>();
        int enemies = Count("Enemy");
        Frames(600);
        EXPECT_EQ(Count("Enemy"), enemies);
        EXPECT_EQ(nest.CurrentWave(), 0);
        EXPECT_TRUE(std::any_of(log.entries.begin(), log.entries.end(), [](const Engine::LogEntry& entry) {
            return entry.level == Engine::LogLevel::Error &&
                   entry.message.find("Nest has a schedule without waves or without an end") !=
                       std::string::npos;
        }));
        Engine::Destroy(nest.GetObject());
        Frames(1);
    }
}

TEST_F(SpawnerTest, SpawnPointsPlaceInitialisedEnemiesWithinTwoUnits) {
    Engine::Object& point = Engine::World::Get().CreateObject("Point");
    point.SetPosition({40, 40, 0});
    auto& spawner = point.AddComponent<Spawner>();
    auto data = Engine::Assets::Load<ActorData>("data/grunt");
    for (int i = 0; i < 50; ++i) {
        Enemy& enemy = spawner.SpawnEnemy(data);
        EXPECT_TRUE(enemy.IsInitialized());
        EXPECT_EQ(enemy.ActorData(), data);
        EXPECT_LE(glm::length(glm::vec2(enemy.GetObject().Position()) - glm::vec2(40, 40)), 2.0f);
        EXPECT_EQ(enemy.GetObject().Position().z, 0);
    }
    auto nobody = std::make_shared<ActorData>(*Engine::Assets::Load<ActorData>("data/crate"));
    nobody->_template = std::const_pointer_cast<Engine::Template>(Engine::Content::LoadTemplate("prop_a"));
    EXPECT_THROW(spawner.SpawnEnemy(nobody), std::runtime_error);
}

}  // namespace ActorTest
