/*
 * Plays two cartridges from their menus on the bench by pressing keys, stepping frames and reading
 * the loader's state. Each test loads a game, presses through to a level and waits for LevelLoaded
 * before it touches the player or the level. Goal and RunToGoal cut a level short by placing the
 * hero beside its flag, so later levels are reached without being played through. The pictures are
 * taken along the way, while the checks rest on the loader, score, actor and pause state.
 */
#include <vector>

#include "BenchFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "halvo/kit/HalvoActor.h"
#include "halvo/kit/HalvoActorSpawner.h"
#include "halvo/kit/Level.h"
#include "halvo/kit/ScoreManager.h"
#include "halvo/kit/cartridges/LevelProps.h"
#include "halvo/kit/cartridges/RunnerGame.h"

using namespace KitTesting;
using Halvo::LevelLoader;

namespace {

// Needs a current level, since the search starts from its object. A level with several flags gives
// the first one found, and one without flags gives null.
Engine::Object* Goal(LevelLoader& loader) {
    std::vector<Halvo::GoalFlag*> goals;
    loader.CurrentLevel()->GetObject().GetComponentsInChildren(goals);
    return goals.empty() ? nullptr : &goals.front()->GetObject();
}

/// Puts the hero just before the goal and runs into it.
void RunToGoal(LevelLoader& loader) {
    Engine::Object* goal = Goal(loader);
    // A fatal assertion leaves only this helper, so the calling test goes on with the hero where
    // it was.
    ASSERT_NE(goal, nullptr);
    loader.Player()->SetPosition(goal->Position() + glm::vec3(-2.5f, 0.2f, 0));
    BenchFixture::Hold("D", true);
    BenchFixture::Frames(60);
    // The key is let go here so that the hero does not start the next level already running.
    BenchFixture::Hold("D", false);
}

}  // namespace

TEST_F(BenchFixture, EmberwoodPlaysItsThreeLevelsInOrderAtTheChosenPace) {
    LevelLoader& loader = Load("cartridges/emberwood/game");
    Picture("emberwood-menu");
    Press("Space");
    ASSERT_TRUE(loader.IsLoading()) << "jump opens the pace screen first";
    // D moves the choice one step on from the first pace, which is why the difficulty read below
    // is 1 and not 0.
    Press("D");
    Picture("emberwood-pace");
    Press("Space");
    ASSERT_TRUE(Until([&] { return loader.LevelLoaded(); }));
    EXPECT_EQ(loader.Difficulty(), 1);
    Frames(100);
    Picture("emberwood-level-1");

    // Run right along the path and jump the first gap.
    Hold("D", true);
    Frames(40);
    Picture("emberwood-level-1-run");
    Hold("D", false);
    EXPECT_GT(loader.Player()->Position().x, 4.0f) << "the hero ran";

    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(loader.CurrentLevelId(), level);
        RunToGoal(loader);
        auto* hero = loader.Player() ? loader.Player()->GetComponent<Halvo::HalvoActor>() : nullptr;
        ASSERT_TRUE(hero && !hero->IsDead()) << "level " << level;
        if (level == 2) Picture("emberwood-level-3-clear");
        // LevelLoaded alone could still be true for the level just cleared, so the id has to
        // differ as well. After level 2 the id falls back to 0, which also ends the wait.
        ASSERT_TRUE(Until([&] { return loader.LevelLoaded() && loader.CurrentLevelId() != level; }));
        Frames(100);
        // Ids count from 0 and picture names from 1, so after clearing level 0 the next level is
        // pictured as level 2.
        if (level < 2) Picture("emberwood-level-" + std::to_string(level + 2));
    }
    EXPECT_EQ(loader.CurrentLevelId(), 0) << "after the last level the game starts over";
}

TEST_F(BenchFixture, AStompFromAboveEndsASlugAndScoresAtThePace) {
    LevelLoader& loader = Load("cartridges/emberwood/game");
    Press("Space");
    Press("Space");  // the first pace: points count once
    ASSERT_TRUE(Until([&] { return loader.LevelLoaded(); }));
    // The slug comes out of a spawner, so a loaded level may still have none for a while.
    ASSERT_TRUE(Until([&] {
        for (auto& spawner : loader.CurrentLevel()->Actors())
            if (!spawner->SpawnedActor().empty()) return true;
        return false;
    }));
    Frames(5);
    // A Ref turns empty when its object is destroyed, so the wait below can end either on a dead
    // slug or on one already removed.
    Engine::Ref<Halvo::HalvoActor> slug;
    for (auto& spawner : loader.CurrentLevel()->Actors())
        if (!spawner->SpawnedActor().empty())
            slug = spawner->SpawnedActor().front()->GetComponent<Halvo::HalvoActor>();
    ASSERT_TRUE(slug);
    loader.Player()->SetPosition(slug->GetObject().Position() + glm::vec3(-3, 0.5f, 0));
    Frames(20);
    Picture("emberwood-slug");
    int before = loader.ScoreManager()->Points();
    // Three units straight above the slug, so the hero comes down on it instead of running into
    // its side.
    loader.Player()->SetPosition(slug->GetObject().Position() + glm::vec3(0, 3, 0));
    ASSERT_TRUE(Until([&] { return !slug || slug->IsDead(); }, 120));
    Picture("emberwood-stomp");
    EXPECT_EQ(loader.ScoreManager()->Points(), before + 100);
    EXPECT_FALSE(loader.Player()->GetComponent<Halvo::HalvoActor>()->IsDead());
    Frames(2);
    EXPECT_GT(loader.Player()->GetComponent<Engine::Rigidbody2D>()->Velocity().y, 0) << "the stomp bounces";
}

TEST_F(BenchFixture, WhileTheHomeMenuIsOpenTheGameStandsAndItsButtonsDoNothing) {
    LevelLoader& loader = Load("cartridges/emberwood/game");
    Press("Escape");
    ASSERT_TRUE(Console().HomeMenuOpen());
    Press("Space");
    EXPECT_FALSE(loader.IsLoading()) << "the menu's jump does not open the pace screen";
    // This Escape closes the menu, and the two presses after it then open the pace screen and
    // start the level.
    Press("Escape");
    Press("Space");
    Press("Space");
    ASSERT_TRUE(Until([&] { return loader.LevelLoaded(); }));
    Frames(60);
    Engine::Object& hero = *loader.Player();
    Press("Escape");
    ASSERT_TRUE(Core::PauseManager::Pause);
    // A copy of the position, because hero is a reference and would show the moved place.
    glm::vec3 at = hero.Position();
    Hold("D", true);
    Press("Space");
    Frames(30);
    Picture("emberwood-home-menu");
    EXPECT_FLOAT_EQ(hero.Position().x, at.x) << "the stick moves nothing";
    EXPECT_FLOAT_EQ(hero.Position().y, at.y) << "jump does nothing";
    // Released before the menu closes, so the run measured further down comes only from the new
    // hold.
    Hold("D", false);
    Press("Escape");
    Hold("D", true);
    Frames(30);
    Hold("D", false);
    EXPECT_GT(hero.Position().x, at.x + 1) << "closed, the game goes on";
}

TEST_F(BenchFixture, MosslightStartsFromItsMapAndOpensTheNextIsleOnceTheFirstIsCleared) {
    LevelLoader& loader = Load("cartridges/mosslight/game");
    Picture("mosslight-menu");
    Press("Space");
    Engine::Object* map = loader.GetObject().Find("Map");
    ASSERT_TRUE(map->ActiveSelf()) << "jump shows the map";
    // Asks for the next isle, which is still closed, so the start below must give level 0.
    Press("D");
    Picture("mosslight-map");
    Press("Space");
    ASSERT_TRUE(Until([&] { return loader.LevelLoaded(); }));
    EXPECT_EQ(loader.CurrentLevelId(), 0) << "only the first isle is open";
    Frames(100);
    Picture("mosslight-level-1");
    RunToGoal(loader);
    ASSERT_TRUE(Until([&] { return map->ActiveSelf(); }));
    EXPECT_FALSE(loader.LevelLoaded());
    EXPECT_EQ(loader.CurrentLevel(), nullptr) << "the isle is gone";
    EXPECT_TRUE(loader.GetComponent<Halvo::RunnerGame>()->Cleared(0));
    Frames(5);
    Picture("mosslight-map-cleared");
    // Space alone is enough here: the map's choice stands on the second isle by now, as the level
    // name below shows.
    Press("Space");
    ASSERT_TRUE(Until([&] { return loader.LevelLoaded(); }));
    EXPECT_EQ(loader.CurrentLevelData()->_levelName, "Moonlit Cliffs");
    Frames(100);
    Picture("mosslight-level-2");
}
