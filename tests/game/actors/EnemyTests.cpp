/*
 * Checks how enemies move: how they gain speed, what slows, pushes or stops them, and how they
 * follow the pause flag. The avatar stands at the origin, so an enemy on the right comes closer as
 * its x falls and one on the left as its x rises. Most tests first run three frames to bring the
 * enemy to its full speed of 0.15, then change one thing and measure the distance covered. Each
 * frame here makes one physics step, so speed times frames gives the distance.
 */
#include "ActorFixture.h"
#include "game/actors/BiomeDetector.h"
#include "game/actors/Enemy.h"

namespace ActorTest {

using EnemyTest = ActorFixture;

float X(const Actor& actor) { return actor.GetObject().Position().x; }

// Speed climbs 0.05 a frame from 0 up to the data's pace (0.1) and is spent per physics step.
TEST_F(EnemyTest, ChasesAFixedDistancePerStepAfterSpeedingUp) {
    Enemy& grunt = Spawned<Enemy>("data/grunt", {10, 0});
    // Speed goes 0.05, 0.10, 0.15: at 0.10 it has only just met its pace and still gains one more
    // step. Ten steps at 0.15 then make the 1.5 expected below.
    Frames(3);
    EXPECT_NEAR(grunt.ActualSpeed(), 0.15f, 1e-5f) << "may end 0.05 above its pace";
    float before = X(grunt);
    Frames(10);
    EXPECT_NEAR(before - X(grunt), 1.5f, 1e-3f);
    EXPECT_TRUE(grunt.FacingLeft());
}

TEST_F(EnemyTest, PaceFollowsAilmentsAndGround) {
    struct Case {
        Ailments ailment;
        BiomeType biome;
        float perStep;
    };
    // Figures are distances per step, based on the full 0.15. Ailment and ground multiply: the
    // second case gives 0.15 * 0.6 * 0.5 = 0.045, or 0.45 over ten frames.
    const Case cases[] = {
        {Ailments::None, BiomeType::Bricks, 0.18f},
        {Ailments::Zap, BiomeType::Swamp, 0.15f * 0.6f * 0.5f},
        {Ailments::None, BiomeType::Snow, 0.15f},
        {Ailments::Freeze, BiomeType::Normal, 0},
    };
    for (const Case& c : cases) {
        Enemy& grunt = Spawned<Enemy>("data/grunt", {10, 0});
        Frames(3);
        grunt.GetObject().GetComponent<BiomeDetector>()->SetBiome(c.biome);
        grunt.Ailment().SetAilment(c.ailment);
        float before = X(grunt);
        Frames(10);
        EXPECT_NEAR(before - X(grunt), c.perStep * 10, 1e-3f) << int(c.ailment) << " on " << int(c.biome);
        // The next case spawns at the same spot, so this grunt must be gone first, which takes a
        // frame.
        Engine::World::Get().Destroy(grunt.GetObject());
        Frames(1);
    }
}

TEST_F(EnemyTest, KnockbackPastZeroWalksAwayUntilSpeedRecovers) {
    Enemy& grunt = Spawned<Enemy>("data/grunt", {10, 0});
    grunt.Ailment().SetAilment(Ailments::Freeze);
    Frames(3);
    // Takes 0.15 down to -0.35; two frames of recovery at 0.05 each bring it to the -0.25 checked
    // below.
    grunt.AddKnockback(0.5f);
    float frozenAt = X(grunt);
    Frames(2);
    EXPECT_EQ(X(grunt), frozenAt) << "frozen: no knockback movement";
    EXPECT_NEAR(grunt.ActualSpeed(), -0.25f, 1e-5f) << "but speed recovers";
    Enemy& other = Spawned<Enemy>("data/grunt", {-10, 0});
    Frames(3);
    other.AddKnockback(0.5f);
    float before = X(other);
    Frames(3);
    EXPECT_LT(X(other), before) << "moves away from the avatar";
    // Speed is about -0.20 here, so it still drifts outward for a few frames; twenty leave ample
    // time to turn and pass this point again.
    float farthest = X(other);
    Frames(20);
    EXPECT_GT(other.ActualSpeed(), 0);
    EXPECT_GT(X(other), farthest) << "chasing again";
}

TEST_F(EnemyTest, ShotKnockbackOfOneLeavesThePaceAlone) {
    Enemy& grunt = Spawned<Enemy>("data/grunt", {10, 0});
    Enemy& pushed = Spawned<Enemy>("data/grunt", {10, 5});
    Frames(3);
    float speed = grunt.ActualSpeed();
    // Only knockback above one costs speed: a shot with 1 takes nothing, one with 3 takes 2.
    Shoot(glm::vec2(grunt.GetObject().Position()), 1, 1);
    Shoot(glm::vec2(pushed.GetObject().Position()), 1, 3);
    Frames(1);
    EXPECT_NEAR(grunt.ActualSpeed(), speed, 1e-5f);
    EXPECT_NEAR(pushed.ActualSpeed(), speed - 2 + Enemy::SpeedRecovery, 1e-5f) << "and recovering";
}

// Paused, an enemy keeps still with its body asleep; one that was off during a pause change
// takes the current flag when it comes back on.
TEST_F(EnemyTest, PauseStopsEnemiesAndReEnabledOnesCatchUp) {
    Enemy& grunt = Spawned<Enemy>("data/grunt", {10, 0});
    Enemy& streamed = Spawned<Enemy>("data/grunt", {-10, 0});
    Frames(3);
    Core::PauseManager::SetPause(true);
    float at = X(grunt), speed = grunt.ActualSpeed();
    Frames(5);
    // Position and speed are compared exactly, since a paused enemy should do no arithmetic on
    // either.
    EXPECT_TRUE(grunt.IsPaused());
    EXPECT_EQ(X(grunt), at);
    EXPECT_EQ(grunt.ActualSpeed(), speed);
    EXPECT_TRUE(grunt.GetObject().GetComponent<Engine::Rigidbody2D>()->IsSleeping());

    // An inactive enemy does not hear of pause changes, so it keeps its old flag until it is
    // switched on and reads the current one.
    streamed.GetObject().SetActive(false);
    Core::PauseManager::SetPause(false);
    EXPECT_FALSE(grunt.IsPaused());
    EXPECT_TRUE(streamed.IsPaused()) << "it missed the change while off";
    streamed.GetObject().SetActive(true);
    EXPECT_FALSE(streamed.IsPaused());

    streamed.GetObject().SetActive(false);
    // Several changes are missed at once; the last value counts.
    Core::PauseManager::SetPause(true);
    Core::PauseManager::SetPause(false);
    Core::PauseManager::SetPause(true);
    streamed.GetObject().SetActive(true);
    EXPECT_TRUE(streamed.IsPaused());

    Core::PauseManager::SetPause(true);
    Enemy& late = Spawned<Enemy>("data/grunt", {0, 10});
    EXPECT_TRUE(late.IsPaused()) << "initialised during a pause";
}

}  // namespace ActorTest
