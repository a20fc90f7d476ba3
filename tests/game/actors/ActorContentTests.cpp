/*
 * Runs the game's real content through the actor and spawning code. The fixture points the content
 * root at the game's own folder and lists data files by folder, so added enemies and schedules are
 * covered without being named here. The tests spawn the enemy kinds, walk through the wave
 * schedules and open the arenas step by step.
 */
#include <filesystem>
#include <set>

#include "ActorFixture.h"
#include "SourceDir.h"
#include "game/actors/Enemy.h"
#include "game/spawning/Evergaol.h"
#include "game/spawning/Spawner.h"
#include "game/spawning/WaveData.h"

namespace ActorTest {

struct ActorContentTest : ActorFixture {
    void SetUp() override {
        ActorFixture::SetUp();
        // Set after the base SetUp, so that this root is the one in force when a test begins.
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
    }
    // Turns a file such as a.yaml in data/waves into the key data/waves/a. Directory order is
    // unspecified and subfolders are not entered; sorting gives the same order everywhere.
    static std::vector<std::string> Keys(const std::string& folder) {
        std::vector<std::string> keys;
        for (auto& entry : std::filesystem::directory_iterator(Engine::Content::Root() / folder))
            if (entry.path().extension() == ".yaml")
                keys.push_back(folder + "/" + entry.path().stem().string());
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

// Every enemy kind comes out of a spawn point as a live enemy; the kinds differ in body and
// pace, and there are bosses among them.
TEST_F(ActorContentTest, EveryEnemyKindSpawnsAsAnInitialisedEnemy) {
    auto& spawner = Engine::World::Get().CreateObject("Point").AddComponent<Spawner>();
    int bosses = 0;
    std::set<std::string> bodies;
    for (auto& key : Keys("data/actors")) {
        auto data = Engine::Assets::Load<ActorData>(key);
        // Actors whose template lies outside enemies/ are skipped; rfind from position 0 matches
        // only at the start of the key.
        if (!data->_template || data->_template->Key().rfind("enemies/", 0) != 0) continue;
        Enemy& enemy = spawner.SpawnEnemy(data);
        EXPECT_TRUE(enemy.IsInitialized()) << key;
        EXPECT_GT(data->_speed, 0) << key;
        bosses += enemy.IsBoss();
        // Several data files may share a template, so the set counts different bodies, not files.
        bodies.insert(data->_template->Key());
    }
    EXPECT_GE(bodies.size(), 8u);
    EXPECT_GE(bosses, 3);
    Frames(3);
}

// Every schedule moves forward, ends on an entry without a successor and reaches half an hour.
TEST_F(ActorContentTest, SchedulesBuildUpOverHalfAnHour) {
    auto keys = Keys("data/waves");
    int schedules = 0;
    for (auto& key : keys) {
        std::shared_ptr<SpawnerData> data;
        try {
            data = Engine::Assets::Load<SpawnerData>(key);
        } catch (const Engine::MissingAsset&) {
            continue;  // a wave, not a schedule
        }
        ++schedules;
        ASSERT_FALSE(data->_waves.empty()) << key;
        // The loop stops before the final entry, so this ends as the time of the entry before it,
        // and that is what must reach 1500. Starting at 0 also requires the first time to be above
        // zero.
        float last = 0;
        for (size_t i = 0; i + 1 < data->_waves.size(); ++i) {
            EXPECT_TRUE(data->_waves[i]._hasNextWave) << key << " " << i;
            EXPECT_GT(data->_waves[i]._time, last) << key << " " << i;
            last = data->_waves[i]._time;
        }
        EXPECT_FALSE(data->_waves.back()._hasNextWave) << key;
        EXPECT_GE(last, 1500) << key;
        EXPECT_LT(data->_waves.back()._wave->_spawnTimerMax, data->_waves.front()._wave->_spawnTimerMax)
            << key;
    }
    EXPECT_GE(schedules, 3);
}

TEST_F(ActorContentTest, NineArenasOpenFourThenFourThenTheFinalOne) {
    Engine::Object& group = Make("obstacles/arenas", {0, 0});
    auto gaols = std::vector<Evergaol*>{};
    group.GetComponentsInChildren(gaols);
    ASSERT_EQ(gaols.size(), 9u);
    for (size_t i = 0; i < gaols.size(); ++i)
        EXPECT_EQ(gaols[i]->State() == Evergaol::EverGaolState::Primed, i < 4) << i;
    auto& manager = *group.GetComponent<EvergaolManager>();
    for (int i = 0; i < 4; ++i) manager.EvergaolBroken();
    // Only the manager is told of broken arenas and no gaol is broken itself, so the first four
    // are still primed and the range grows from 4 to 8.
    for (size_t i = 0; i < gaols.size(); ++i)
        EXPECT_EQ(gaols[i]->State() == Evergaol::EverGaolState::Primed, i < 8) << i;
    for (int i = 0; i < 4; ++i) manager.EvergaolBroken();
    EXPECT_EQ(gaols[8]->State(), Evergaol::EverGaolState::Primed);
}

}  // namespace ActorTest
