/*
 * Checks which scene the program opens with and that a single game manager survives, using a scene
 * loader that only records names. Each requested scene name lands in a list that the tests
 * compare, so no scene content is needed. The world is shared global state, so the fixture shuts
 * it down before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/session/EntryPoint.h"
#include "game/session/GameManager.h"

using namespace Engine;
using namespace Morvanthel;

namespace {

struct StartupTest : ::testing::Test {
    std::vector<std::string> built;
    void SetUp() override {
        World::Shutdown();
        World::Get().SetSceneLoader([this](Scene&, const std::string& name) { built.push_back(name); });
        EntryPoint::Install();
    }
    void TearDown() override { World::Shutdown(); }
};

TEST_F(StartupTest, ProgramAlwaysBeginsInTheTitle) {
    struct Case {
        const char* first;
        std::vector<std::string> built;
    };
    for (const Case& c : {Case{"Hub", {"Menu"}}, Case{"Run", {"Menu"}}, Case{"Menu", {"Menu"}}}) {
        // The framework has already run SetUp once; each case repeats it by hand so that its load
        // is again the first one in a new world.
        SetUp();
        World::Get().LoadSceneNow(c.first);
        EXPECT_EQ(built, c.built) << "first scene " << c.first;
        EXPECT_TRUE(World::Get().IsSceneLoaded("Menu"));
        built.clear();
        TearDown();
    }
}

TEST_F(StartupTest, LaterManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    auto& world = World::Get();
    world.LoadSceneNow("Menu");
    auto& first = world.CreateObject("GameManager").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &first);
    first.CurrentGameMode = GameMode::Long;
    auto& secondObject = world.CreateObject("GameManager (2)");
    // A Ref can still be asked whether its target lives after the frame has removed the component;
    // a plain reference could not.
    Ref<GameManager> second(secondObject.AddComponent<GameManager>());
    world.Frame();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(GameManager::Instance(), &first);
    world.LoadScene("Hub");
    world.Frame();
    ASSERT_EQ(GameManager::Instance(), &first);
    EXPECT_EQ(first.CurrentGameMode, GameMode::Long);
    EXPECT_EQ(first.CurrentNewGamePlus, 1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

}  // namespace
