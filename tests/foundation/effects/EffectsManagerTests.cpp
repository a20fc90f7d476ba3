/*
 * Follows the effects manager through its life: building pools one after another, lending out and
 * taking back copies, fading score popups, and coping with templates or copies that fail. The
 * tests fill the template table, create a manager, step frames until it is ready, and then go
 * through static spawn calls that find the current manager's pools by full id. A spawn that cannot
 * be served shows up as a log line, not as an exception. Outcomes are read from the copies in the
 * scene, their active flags and positions, and the captured log.
 */
#include "foundation/effects/EffectsFixture.h"

using namespace Effects;
using namespace EffectsTesting;
using Engine::World;

TEST_F(EffectsTest, SpawnDuringSetUpFindsOnlyPoolsAlreadyBuilt) {
    templates["fx/spark"] = {false, Fields({{"_killTime", "0.5"}})};
    templates["fx/smoke"] = {false, Fields({{"_killTime", "0.5"}})};
    // Templates load one after another, so a slow load opens a gap in which the first pool exists
    // and the second does not. Four frames land inside that gap.
    loadFrames = 3;
    auto& manager = Manager(Registry(4, {Data(4, 1, "fx/spark", 5, 10), Data(4, 2, "fx/smoke", 5, 10)}));
    EffectsManager::SpawnEffect(40001, {1, 2, 0});
    EXPECT_EQ(CountLines("Missing effect: 40001"), 1) << "no manager has started yet";

    Frames(4);  // the first pool is in, the second still loading
    ASSERT_NE(EffectsManager::Pools(), nullptr);
    // Pools can be reached while set-up is still running, and holds only what has been built so
    // far.
    EXPECT_EQ(EffectsManager::Pools()->size(), 1u);
    EffectsManager::SpawnEffect(40002, {1, 2, 0});
    EXPECT_EQ(CountLines("Missing effect: 40002"), 1);
    EffectsManager::SpawnEffect(40001, {1, 2, 0});
    // The log has not been cleared, so the single line is the one from the spawn before the first
    // frame. The count staying at 1 shows that this spawn succeeded.
    EXPECT_EQ(CountLines("Missing effect: 40001"), 1);

    FramesUntil([&] { return manager.Ready(); });
    log.Clear();
    EffectsManager::SpawnEffect(40002, {3, 4, 0});
    EXPECT_TRUE(log.entries.empty());
    auto shown = All<EffectObject>();
    // One spark from the spawn during set-up and one smoke from the spawn just now. The start
    // capacity of 5 creates no copies ahead of time.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(ActiveCount<EffectObject>(), 2);
    EXPECT_EQ(shown[1]->GetObject().Position(), glm::vec3(3, 4, 0));
    // A new copy's timer starts at the kill time of its template, here 0.5 seconds.
    EXPECT_FLOAT_EQ(shown[1]->Timer(), 0.5f);
    EffectsManager::SpawnEffect(77, {});
    EXPECT_EQ(CountLines("Missing effect: 77"), 1);
}

TEST_F(EffectsTest, PoolsReuseIdleObjectsAndKeepAtMostTheirMaximum) {
    templates["fx/hit"] = {false, Fields({{"_killTime", "0.1"}})};
    auto& manager = Manager(Registry(2, {Data(2, 5, "fx/hit", 1, 2)}));
    FramesUntil([&] { return manager.Ready(); });
    // The maximum of 2 limits how many idle objects are kept, not how many are in use, so three
    // spawns in a row make three copies.
    for (int i = 0; i < 3; ++i) EffectsManager::SpawnEffect(20005, {});
    EXPECT_EQ(copies, 3) << "no limit on objects in use";
    EXPECT_EQ(ActiveCount<EffectObject>(), 3);

    // Ten frames at sixty a second are about 0.17 seconds, enough to outlast a kill time of 0.1.
    Frames(10);  // past the kill time: all three go back
    EXPECT_EQ(ActiveCount<EffectObject>(), 0);
    EXPECT_EQ(All<EffectObject>().size(), 2u) << "the third was destroyed";
    // An idle copy is parked under the manager's object.
    for (auto* idle : All<EffectObject>()) EXPECT_EQ(idle->GetObject().Parent(), &manager.GetObject());

    EffectsManager::SpawnEffect(20005, {});
    EffectsManager::SpawnEffect(20005, {});
    EXPECT_EQ(copies, 3) << "idle objects are reused";
    EXPECT_EQ(ActiveCount<EffectObject>(), 2);
}

TEST_F(EffectsTest, AnEffectWithAParentKeepsItsSpawnPointThenFollows) {
    templates["fx/aura"] = {false, Fields({{"_killTime", "0.2"}})};
    auto& holder = World::Get().CreateObject("Holder");
    auto& mount = World::Get().CreateObject("Mount");
    mount.SetPosition({10, 0, 0});
    // The manager gets a parent of its own so that the checks below can tell a return to the
    // manager's object from a return to the holder.
    auto& manager = Manager(Registry(1, {Data(1, 1, "fx/aura", 1, 1)}), "", &holder);
    FramesUntil([&] { return manager.Ready(); });

    EffectsManager::SpawnEffect(10001, {12, 1, 0}, mount);
    // The pointer stays usable to the end of the test because the pool keeps one idle object, so
    // this copy is put back and reused, not destroyed.
    auto* effect = All<EffectObject>().at(0);
    EXPECT_EQ(effect->GetObject().Parent(), &mount);
    // The spawn point is a world position: with the mount at x 10, spawning at x 12 leaves an
    // offset of 2.
    EXPECT_EQ(effect->GetObject().Position(), glm::vec3(12, 1, 0));
    mount.SetPosition({20, 0, 0});
    // The offset of 2 is kept when the mount moves to x 20, which puts the effect at x 22.
    EXPECT_EQ(effect->GetObject().Position(), glm::vec3(22, 1, 0));

    Frames(20);
    EXPECT_FALSE(effect->GetObject().ActiveSelf());
    // Going back to the pool also undoes the parenting. Left under the mount, the idle object
    // would go on following it and would be lost if the mount were destroyed.
    EXPECT_EQ(effect->GetObject().Parent(), &manager.GetObject());

    EffectsManager::SpawnEffect(10001, {0, 0, 0});
    EXPECT_EQ(effect->GetObject().Parent(), &manager.GetObject()) << "without a parent it stays put";
    EXPECT_TRUE(effect->GetObject().ActiveSelf());
}

TEST_F(EffectsTest, TwelvePopupsShowAndTenStayIdle) {
    templates["fx/score"] = {true, Fields({{"_killTime", "0.25"}, {"_speed", "0.1"}})};
    auto& manager = Manager(Registry(1, {}), "fx/score");
    // No frame has run yet, so there is no popup pool; unlike an effect, a missing popup is
    // reported without an id.
    EffectsManager::SpawnScoreEffect(5, {}, {}, false, 0);
    EXPECT_EQ(CountLines("Missing scoreEffect!"), 1);
    FramesUntil([&] { return manager.Ready(); });

    // Amounts from 100 to 111 tie each label to its spawn: the popup at index 3 has to read "103".
    // Twelve popups are two more than the pool keeps idle.
    for (int i = 0; i < 12; ++i) EffectsManager::SpawnScoreEffect(100 + i, {0, 0, 0}, {}, i == 3, i % 3);
    auto popups = All<ScoreEffectObject>();
    ASSERT_EQ(popups.size(), 12u);
    EXPECT_EQ(ActiveCount<ScoreEffectObject>(), 12);
    EXPECT_EQ(LabelOf(*popups[3]).Text(), "103");
    EXPECT_EQ(LabelOf(*popups[3]).GetColor(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(popups[0]->Alpha(), 1);

    World::Get().Frame();
    // The _speed of 0.1 is added whole in one frame; scaled by a sixtieth of a second it would
    // move the popup by less than 0.002.
    EXPECT_NEAR(popups[0]->GetObject().Position().y, 0.1f, 1e-6f) << "a fixed distance per frame";
    // Thirty-one frames in all are about half a second, well past the kill time of 0.25.
    Frames(30);
    EXPECT_EQ(ActiveCount<ScoreEffectObject>(), 0);
    EXPECT_EQ(All<ScoreEffectObject>().size(), 10u);
}

TEST_F(EffectsTest, PopupsFadeOverThreeSecondsWhateverTheirKillTime) {
    for (const char* killTime : {"3", "1.5"}) {
        SCOPED_TRACE(killTime);
        // Each round needs a new world, a new pool and the new kill time. The test framework also
        // calls SetUp and TearDown around the whole test, so both run repeatedly and have to stand
        // that.
        SetUp();
        templates["fx/score"] = {true, Fields({{"_killTime", killTime}})};
        auto& manager = Manager(Registry(1, {}), "fx/score");
        FramesUntil([&] { return manager.Ready(); });
        EffectsManager::SpawnScoreEffect(7, {}, {}, false, 0);
        auto* popup = All<ScoreEffectObject>().at(0);
        // Stops at the frame where the time has run out but the popup is still active, so that the
        // next single frame is the one that returns it. Three seconds are about 180 frames, far
        // below the limit of 1000.
        FramesUntil([&] { return popup->Timer() <= 0; });
        ASSERT_TRUE(popup->GetObject().ActiveSelf());
        World::Get().Frame();  // returns to the pool on this frame, with the alpha it shows last
        EXPECT_FALSE(popup->GetObject().ActiveSelf());
        // The alpha falls by a third per second: after 3 seconds it is 0, while a popup that ends
        // after 1.5 seconds is still at 1 - 1.5 / 3 = 0.5.
        EXPECT_NEAR(LabelOf(*popup).GetColor().a, std::atof(killTime) == 3 ? 0.0f : 0.5f, 0.01f);
        EXPECT_EQ(LabelOf(*popup).GetColor().r, 1);
        TearDown();
    }
}

TEST_F(EffectsTest, ADestroyedManagerTakesItsPoolsAlong) {
    templates["fx/spark"] = {false, Fields({{"_killTime", "0.5"}})};
    templates["fx/score"] = {true, Fields({})};
    auto& manager = Manager(Registry(4, {Data(4, 1, "fx/spark", 1, 4)}), "fx/score");
    FramesUntil([&] { return manager.Ready(); });
    EffectsManager::SpawnEffect(40001, {});
    ASSERT_EQ(ActiveCount<EffectObject>(), 1);

    // The manager goes away with its scene, and so does the spark that was still showing. The
    // static calls then behave as if no manager had ever started.
    World::Get().LoadSceneNow("Next");
    log.Clear();
    EffectsManager::SpawnEffect(40001, {});
    EffectsManager::SpawnScoreEffect(1, {}, {}, false, 0);
    EXPECT_EQ(CountLines("Missing effect: 40001"), 1);
    EXPECT_EQ(CountLines("Missing scoreEffect!"), 1);
    EXPECT_EQ(EffectsManager::Pools(), nullptr);
    EXPECT_TRUE(All<EffectObject>().empty());
}

TEST_F(EffectsTest, ADestroyedManagerEndsItsSetUpAndALaterOneTakesOver) {
    templates["fx/a"] = {false, Fields({})};
    templates["fx/b"] = {false, Fields({})};
    loadFrames = 5;
    auto& first = Manager(Registry(1, {Data(1, 1, "fx/a", 1, 1), Data(1, 2, "fx/b", 1, 1)}));
    // Each load takes five frames, so after seven the second one is under way when the manager is
    // destroyed.
    Frames(7);  // the first pool is in
    Engine::Destroy(first.GetObject());
    // Long enough for the interrupted load to have finished, so a set-up that had carried on would
    // be noticed.
    Frames(20);
    EXPECT_EQ(EffectsManager::Pools(), nullptr) << "the set-up ended with its manager";

    loadFrames = 1;
    auto& second = Manager(Registry(1, {Data(1, 2, "fx/b", 1, 1)}));
    FramesUntil([&] { return second.Ready(); });
    log.Clear();
    EffectsManager::SpawnEffect(10002, {});
    // The first manager had built this pool, but the second one's registry lists only id 2, so
    // nothing may be left over from the first.
    EffectsManager::SpawnEffect(10001, {});
    EXPECT_EQ(ActiveCount<EffectObject>(), 1);
    EXPECT_EQ(CountLines("Missing effect: 10001"), 1);
}

TEST_F(EffectsTest, ATemplateThatFailsToLoadShowsNothing) {
    // The third value marks the template as broken. Effect and score popup share the key, so both
    // ways of loading meet the failure.
    templates["fx/gone"] = {false, Fields({}), true};
    auto& manager = Manager(Registry(3, {Data(3, 3, "fx/gone", 1, 1)}), "fx/gone");
    FramesUntil([&] { return manager.Ready(); });
    log.Clear();
    EffectsManager::SpawnEffect(30003, {});
    EffectsManager::SpawnScoreEffect(1, {}, {}, false, 0);
    EXPECT_TRUE(All<EffectObject>().empty());
    EXPECT_TRUE(All<ScoreEffectObject>().empty());
    EXPECT_EQ(CountLines("Missing effect: 30003"), 1);
}

TEST_F(EffectsTest, ACopyThatFailsShowsNothingAndThrowsNothing) {
    templates["fx/odd"] = {false, Fields({})};
    // Loading works here and the failure comes only when a copy is made. The spawn call has to
    // absorb the exception and report it with the same line as an unknown effect.
    EffectsManager::SetCloner([](const Engine::Object&, Engine::Object*) -> Engine::Object* {
        throw std::runtime_error("odd part");
    });
    auto& manager = Manager(Registry(3, {Data(3, 4, "fx/odd", 1, 1)}));
    FramesUntil([&] { return manager.Ready(); });
    EXPECT_NO_THROW(EffectsManager::SpawnEffect(30004, {}));
    EXPECT_EQ(CountLines("Missing effect: 30004"), 1);
}
