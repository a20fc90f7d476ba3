/*
 * Checks what an actor's end reports to the run and what it leaves in the scene. Deaths by damage
 * or burning must pay out exactly once, while instant kills and fences pay nothing. The tests
 * bring actors to their end by direct damage, ailments, shots or a trigger area, then read
 * FakeRun's lists and ask weak references whether the objects are still there. Destruction takes
 * effect at the end of a frame, so a frame has to run before an object can be expected to be gone.
 */
#include "ActorFixture.h"
#include "game/actors/Enemy.h"
#include "game/actors/Fence.h"
#include "game/actors/Obstacle.h"

namespace ActorTest {

using DeathTest = ActorFixture;

// The grunt has 100 hit points: the first 60 leaves 40, the second kills, and the third strikes an
// actor already dead and must add nothing. The 40 in the kill list is its score, not the health it
// had left.
TEST_F(DeathTest, AKillDropsOneOrbScoresCountsAndRaisesTheEventOnce) {
    Actor& grunt = Spawned("data/grunt", {5, 0});
    int raised = 0;
    grunt.OnDie().Add([&] { ++raised; });
    // A Ref can still be asked after its object is destroyed, which the plain reference cannot.
    Engine::Ref<Engine::Object> body(grunt.GetObject());
    grunt.Damage(60, Ailments::None, false);
    EXPECT_TRUE(run->kills.empty()) << "still standing at 40";
    grunt.Damage(60, Ailments::None, false);
    grunt.Damage(60, Ailments::None, false);
    EXPECT_TRUE(grunt.IsDead());
    EXPECT_EQ(run->orbs.size(), 1u);
    EXPECT_EQ(run->kills, std::vector<int>{40});
    EXPECT_EQ(run->defeated, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(body.IsAlive()) << "the object goes at the end of the frame";
    Frames(1);
    EXPECT_FALSE(body.IsAlive());
}

TEST_F(DeathTest, ABurnTickThatKillsCountsLikeAnyDeath) {
    // One tick of 150 is more than the grunt's 100 hit points, so the first burn damage is deadly.
    SetField<int>(*stats, "_fireDamage", 150);
    Actor& grunt = Spawned("data/grunt", {5, 0});
    grunt.Ailment().SetAilment(Ailments::Burn);
    Frames(3);
    EXPECT_EQ(run->orbs.size(), 1u);
    EXPECT_EQ(run->kills.size(), 1u);
    EXPECT_EQ(run->defeated, 1);
}

// Removal by contact or by a fence gives nothing; bosses pass through fences.
TEST_F(DeathTest, InstaKillAndFencesGiveNothingAndBossesPass) {
    Actor& grunt = Spawned("data/grunt", {5, 0});
    int raised = 0;
    grunt.OnDie().Add([&] { ++raised; });
    grunt.InstaKill();
    EXPECT_TRUE(grunt.IsDead());

    Engine::Object& fence = Engine::World::Get().CreateObject("Fence");
    fence.SetLayer(Engine::Layers::NameToLayer("Trigger"));
    fence.SetPosition({20, 0, 0});
    auto& area = fence.AddComponent<Engine::BoxCollider2D>();
    area.SetIsTrigger(true);
    // The area spans x 19 to 21 and y -1 to 1, so the grunt and the boss both start inside it and
    // differ only in kind.
    area.SetSize({2, 2});
    fence.AddComponent<Fence>();
    Engine::Ref<Enemy> walker(Spawned<Enemy>("data/grunt", {20, 0}));
    Engine::Ref<Enemy> boss(Spawned<Enemy>("data/warden", {20, 0.5f}));
    Frames(2);
    EXPECT_FALSE(walker.IsAlive());
    // Fatal on failure, because the next line reaches through the reference.
    ASSERT_TRUE(boss.IsAlive());
    EXPECT_FALSE(boss->IsDead());
    EXPECT_TRUE(run->orbs.empty());
    EXPECT_TRUE(run->kills.empty());
    EXPECT_EQ(run->defeated, 0);
    EXPECT_EQ(raised, 0);
}

TEST_F(DeathTest, ZappedDeathWithAirZapLeavesAFieldForOneSecond) {
    stats->AirZap = true;
    Actor& grunt = Spawned("data/grunt", {5, 0});
    Actor& neighbour = Spawned("data/grunt", {6, 0});
    grunt.Ailment().SetAilment(Ailments::Zap);
    grunt.Damage(100, Ailments::None, false);
    Frames(2);
    // From 100 to 70 is one hit of 30; a field that struck again on the second frame would leave
    // 40.
    EXPECT_EQ(neighbour.Hp(), 70) << "the field deals the avatar's air damage once";
    auto count = [] {
        int fields = 0;
        Engine::World::Get().ForEachObject([&](Engine::Object& o) { fields += o.Name() == "Zap Field"; });
        return fields;
    };
    EXPECT_EQ(count(), 1);
    Frames(60);
    EXPECT_EQ(count(), 0);
}

TEST_F(DeathTest, TwoShotsInOneStepBreakAnObstacleOnceAndTheRuinStays) {
    Engine::Object& crate = Make("obstacle", {10, 0});
    Engine::Object& pillar = Make("obstacle", {-10, 0});
    auto ruin = std::make_shared<Engine::Sprite>();
    // Only the pillar gets a sprite for its broken state, and that decides whether the object
    // stays.
    SetField<std::shared_ptr<Engine::Sprite>>(*pillar.GetComponent<Obstacle>(), "_destroyedSprite", ruin);
    Frames(1);
    Engine::Ref<Engine::Object> crateRef(crate), pillarRef(pillar);
    for (glm::vec2 at : {glm::vec2(10, 0), glm::vec2(-10, 0)}) {
        Shoot(at, 60);
        Shoot(at, 60);
    }
    Frames(2);
    // Four shots yield two orbs and two scores of 25, so the second shot on each obstacle pays
    // nothing.
    EXPECT_EQ(run->orbs.size(), 2u);
    EXPECT_EQ(run->kills, (std::vector<int>{25, 25}));
    EXPECT_EQ(run->defeated, 0) << "obstacles are no defeated enemies";
    EXPECT_FALSE(crateRef.IsAlive());
    ASSERT_TRUE(pillarRef.IsAlive());
    EXPECT_EQ(pillar.GetComponent<Engine::SpriteRenderer>()->GetSprite(), ruin);
    // Without collider, Obstacle component and ailment child, the ruin is mere scenery that cannot
    // be broken again.
    EXPECT_EQ(pillar.GetComponent<Engine::Collider2D>(), nullptr);
    EXPECT_EQ(pillar.GetComponent<Obstacle>(), nullptr);
    EXPECT_EQ(pillar.Find("Ailments"), nullptr);
}

// The bar opens with the boss, follows each shot, and closes when it dies; a boss that goes
// with its scene leaves the HUD alone.
TEST_F(DeathTest, BossBarFollowsHitsAndOnlyADeathInPlayClosesIt) {
    Enemy& boss = Spawned<Enemy>("data/warden", {30, 0});
    // Spawned has initialised the boss and no frame has run yet, so the bar opens during
    // Initialize.
    ASSERT_EQ(run->bars.size(), 1u);
    EXPECT_EQ(run->bars[0], std::make_pair(true, std::string("Warden")));
    Frames(1);
    Shoot(glm::vec2(boss.GetObject().Position()), 100);
    Frames(1);
    // A hit of 100 that leaves three quarters means 400 hit points in full, so the 300 below is
    // exactly the rest.
    EXPECT_EQ(run->fractions, std::vector<float>{0.75f});
    boss.Damage(300, Ailments::None, false);
    Frames(1);
    ASSERT_EQ(run->bars.size(), 2u);
    EXPECT_FALSE(run->bars[1].first);

    Spawned<Enemy>("data/warden", {30, 0});
    // The run's object has to outlive the scene change, or its record would go with the scene
    // before it can be read.
    Engine::World::Get().DontDestroyOnLoad(run->GetObject());
    Engine::World::Get().LoadSceneNow("Elsewhere");
    EXPECT_EQ(run->bars.size(), 3u) << "only the second boss's opening";
}

}  // namespace ActorTest
