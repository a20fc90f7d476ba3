/*
 * Pins down how damage and ailments act on actors by stepping frames and reading hit points,
 * timers and flags. A test sets the rates it needs, spawns a grunt with 100 hit points, and either
 * hits it or sets an ailment directly on its handler, which leaves no chance roll to miss. The
 * ailments then run on in later frames: burn takes hit points at intervals, daze raises the hits
 * that follow, and each ends by its own timer. The exact frame counts rest on 60 frames making a
 * second.
 */
#include "ActorFixture.h"
#include "game/actors/Enemy.h"

namespace ActorTest {

using DamageTest = ActorFixture;

TEST(ActorPopup, RankFollowsTheDamageBands) {
    // The pairs sit on both sides of each step: the rank rises at 200, 500 and 800, and stays at 3
    // from there on.
    const std::pair<int, int> cases[] = {{0, 0},   {199, 0}, {200, 1}, {499, 1},
                                         {500, 2}, {799, 2}, {800, 3}, {5000, 3}};
    for (auto [damage, rank] : cases) EXPECT_EQ(Actor::PopupRank(damage), rank) << damage;
}

// The daze factor multiplies before hit points fall and rounds halves to the even neighbour.
TEST_F(DamageTest, DazedDamageRoundsHalvesToEven) {
    struct Case {
        int hit;
        float factor;
        int taken;
    };
    // 15 x 2.5 = 37.5 goes up to 38, while 5 x 2.5 = 12.5 and 7 x 1.5 = 10.5 go down to 12 and 10,
    // the even neighbours.
    const Case cases[] = {{15, 2.5f, 38}, {5, 2.5f, 12}, {10, 2, 20}, {7, 1.5f, 10}};
    for (const Case& c : cases) {
        SetRate("_dazeDamageIncrease", c.factor);
        Actor& grunt = Spawned("data/grunt", {5, 0});
        grunt.Ailment().SetAilment(Ailments::Daze);
        grunt.Damage(c.hit, Ailments::None, false);
        EXPECT_EQ(100 - grunt.Hp(), c.taken) << c.hit << " x " << c.factor;
        Actor& fresh = Spawned("data/grunt", {5, 0});
        fresh.Damage(c.hit, Ailments::None, false);
        EXPECT_EQ(100 - fresh.Hp(), c.hit) << "undazed";
    }
}

// Rate minus resistance is the chance: equal values never succeed, a higher resistance is no fault.
TEST_F(DamageTest, AilmentChanceIsRateMinusResistance) {
    struct Case {
        float rate;
        float resistance;
        bool everBurns;
        bool alwaysBurns;
    };
    // 0.3 - 0.8 is below zero and can never succeed, and 1.5 - 0.2 = 1.3 is above one and cannot
    // fail. At 0.5 the odds that 200 hits all turn out alike are too small to matter.
    const Case cases[] = {{0.3f, 0.3f, false, false},
                          {0.3f, 0.8f, false, false},
                          {1.5f, 0.2f, true, true},
                          {0.5f, 0, true, false}};
    for (const Case& c : cases) {
        SetRate("_burnActivationRate", c.rate);
        auto data = Engine::Assets::Load<ActorData>("data/grunt");
        // This changes the loaded asset that the spawned grunts use, so it is set back to 0 after
        // each case.
        data->_burnResistance = c.resistance;
        int burned = 0;
        for (int i = 0; i < 200; ++i) {
            Actor& grunt = Spawned("data/grunt", {5, 0});
            grunt.Damage(1, Ailments::Burn, false);
            burned += grunt.Ailment().IsBurning;
            Engine::World::Get().Destroy(grunt.GetObject());
        }
        EXPECT_EQ(burned > 0, c.everBurns) << c.rate << " - " << c.resistance;
        EXPECT_EQ(burned == 200, c.alwaysBurns) << c.rate << " - " << c.resistance;
        data->_burnResistance = 0;
    }
}

// A shot's hit on an enemy rolls the four ailments once, on an obstacle twice, on a wave spawner
// never: the draws taken from the gameplay generator show it.
TEST_F(DamageTest, ShotHitsRollAilmentsOncePerEnemyTwicePerObstacle) {
    const std::pair<const char*, int> cases[] = {{"enemy", 4}, {"obstacle", 8}};
    for (auto [kind, draws] : cases) {
        Engine::Object* target = nullptr;
        if (std::string(kind) == "enemy")
            target = &Spawned<Enemy>("data/grunt", {20, 20}).GetObject();
        else
            target = &Make("obstacle", {20, 20});
        // The target gets a frame of its own first, so random draws made in it fall before the
        // generator is copied.
        Frames(1);
        Projectile& shot = Shoot({20, 20}, 5, 1, 2);
        // A copy of the generator from just before the hit. Advanced by the expected number of
        // draws, it must give the same next value as the real one; a single draw more or less puts
        // the two out of step.
        Engine::Random before = Engine::Random::Gameplay();
        Frames(1);
        for (int i = 0; i < draws; ++i) before.Value();
        EXPECT_EQ(shot.Hits, 1) << kind;
        EXPECT_EQ(before.Value(), Engine::Random::Gameplay().Value()) << kind;
        // The next target stands on the same spot, so this one has to go first.
        Engine::World::Get().Destroy(*target);
        Frames(1);
    }
}

TEST_F(DamageTest, BurnTicksFromTheSecondFrameAndARepeatBurnOnlyRestartsTheTimer) {
    SetField<int>(*stats, "_fireDamage", 10);
    Actor& grunt = Spawned("data/grunt", {5, 0});
    AilmentHandler& ailments = grunt.Ailment();
    ailments.SetAilment(Ailments::Burn);
    EXPECT_TRUE(ailments.GetObject().Find("Burn")->ActiveSelf());
    Frames(1);
    EXPECT_EQ(grunt.Hp(), 100) << "first burning frame";
    Frames(1);
    EXPECT_EQ(grunt.Hp(), 90) << "fire damage in the second";
    Frames(10);
    ailments.SetAilment(Ailments::Burn);
    EXPECT_EQ(grunt.Hp(), 90) << "a new burn deals nothing at once";
    EXPECT_FLOAT_EQ(ailments.BurnTimer(), 3);
    // The first tick fell in frame 2, so the next is due near frame 32. The repeat came at frame
    // 12, and by frame 42 just that one tick has been added.
    Frames(30);
    EXPECT_EQ(grunt.Hp(), 80) << "the tick goes on from where it was: one more in half a second";
    // The repeat set the timer to 3 s, or 180 frames; 30 + 190 = 220 frames have then passed, so
    // the burn is over.
    Frames(190);
    EXPECT_FALSE(ailments.IsBurning);
    EXPECT_FALSE(ailments.HasAnyAilment());
    EXPECT_FALSE(ailments.GetObject().Find("Burn")->ActiveSelf());
}

TEST_F(DamageTest, AilmentClocksStandStillDuringThePause) {
    SetField<int>(*stats, "_fireDamage", 10);
    Actor& grunt = Spawned("data/grunt", {5, 0});
    AilmentHandler& ailments = grunt.Ailment();
    ailments.SetAilment(Ailments::Burn);
    ailments.SetAilment(Ailments::Freeze);
    Frames(2);
    int hp = grunt.Hp();
    float burn = ailments.BurnTimer(), freeze = ailments.FreezeTimer();
    Core::PauseManager::SetPause(true);
    // These are five seconds, longer than the 3 s of a burn, so a clock that ran on would have
    // finished.
    Frames(300);
    EXPECT_EQ(grunt.Hp(), hp);
    EXPECT_EQ(ailments.BurnTimer(), burn);
    EXPECT_EQ(ailments.FreezeTimer(), freeze);
    EXPECT_TRUE(ailments.IsFreezed);
    Core::PauseManager::SetPause(false);
    Frames(200);
    EXPECT_FALSE(ailments.IsFreezed);
    EXPECT_LT(grunt.Hp(), hp);
}

// Each ailment lasts the avatar's duration; a second success restarts rather than adds.
TEST_F(DamageTest, AilmentsEndAfterTheirDurations) {
    SetRate("_dazeDuration", 1);
    SetRate("_zapDuration", 2);
    Actor& grunt = Spawned("data/grunt", {5, 0});
    AilmentHandler& ailments = grunt.Ailment();
    ailments.SetAilment(Ailments::Daze);
    ailments.SetAilment(Ailments::Zap);
    // Daze is renewed at frame 30 for one second and ends near frame 90, so it is gone at the
    // check in frame 92; had the times added up, it would last until 120. Zap runs its two seconds
    // from the start, so it is still on at 92 and over at 124.
    Frames(30);
    ailments.SetAilment(Ailments::Daze);
    Frames(62);
    EXPECT_FALSE(ailments.IsDazed) << "1 s after the restart";
    EXPECT_TRUE(ailments.IsZapped);
    Frames(32);
    EXPECT_FALSE(ailments.IsZapped);
    EXPECT_FALSE(ailments.HasAnyAilment());
}

TEST_F(DamageTest, HitBlinkTurnsRedAndWhiteAndEndsAfterItsLength) {
    Actor& grunt = Spawned("data/grunt", {5, 0});
    auto& sprite = *grunt.GetObject().GetComponent<Engine::SpriteRenderer>();
    grunt.Damage(1, Ailments::None, false);
    EXPECT_TRUE(grunt.Invincible);
    Frames(1);
    // The green channel tells the two colours apart: 0 in red, 1 in white.
    EXPECT_EQ(sprite.GetColor().g, 0) << "red";
    // Invincible is set during the blink, yet it does not stop this hit: 100 - 1 - 1 = 98.
    grunt.Damage(1, Ailments::None, false);
    EXPECT_EQ(grunt.Hp(), 98) << "a hit during the blink lands in full";
    Frames(14);
    EXPECT_FALSE(grunt.Invincible);
    EXPECT_EQ(sprite.GetColor().g, 1) << "white again";
}

}  // namespace ActorTest
