/*
 * Exercises two movement components above a small floor, calling their handlers directly with
 * made-up input events. One drives a rigid body and is watched through its velocity; the other
 * drives a character controller and is watched through its position, flags and eased input. The
 * world, the clock and the global pause flag outlive a single test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/DepthMovement.h"
#include "game/avatar/DesktopMovement.h"
#include "game/avatar/Stats.h"

using namespace Engine;
using Morvanthel::DepthMovement;
using Morvanthel::DesktopMovement;

namespace {

/// A floor whose top is at y = 0, as the small scene both controllers stand in.
struct MovementTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        Time::Reset();
        Core::PauseManager::Pause = false;
        World::Get().LoadSceneNow("Test");
        auto& floor = World::Get().CreateObject("floor");
        // The box is 1 high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0.
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    }
    void TearDown() override {
        Core::PauseManager::Pause = false;
        World::Shutdown();
    }
    static InputActionContext Phase(InputActionPhase phase, glm::vec2 value = {1, 0}) {
        InputActionContext context;
        context.phase = phase;
        context.value = value;
        return context;
    }
};

}  // namespace

TEST_F(MovementTest, DepthMovementKeepsItsBodysVelocityOverAPause) {
    auto& body = World::Get().CreateObject("body");
    body.SetPosition({0, 2, 0});
    body.AddComponent<BoxCollider>();
    auto& rigid = body.AddComponent<Rigidbody3D>();
    auto& movement = body.AddComponent<DepthMovement>();
    auto& stats = body.AddComponent<Morvanthel::Stats>();
    movement.SetFieldsForScene(rigid);
    rigid.SetVelocity({3, 4, 0});
    movement.HandleMovement();
    EXPECT_EQ(rigid.Velocity(), glm::vec3(3, 4, 0)) << "nothing before it is initialised";

    // SetPause keeps the velocity aside and zeroes the body; lifting it puts the same (3, 4, 0)
    // back. It works before Initialize, as the body came with SetFieldsForScene.
    movement.SetPause(true);
    EXPECT_EQ(rigid.Velocity(), glm::vec3(0));
    movement.SetPause(false);
    EXPECT_EQ(rigid.Velocity(), glm::vec3(3, 4, 0));

    movement.Initialize(stats);
    // The global flag acts differently: HandleMovement leaves the velocity untouched, where
    // SetPause had zeroed it.
    Core::PauseManager::Pause = true;
    movement.HandleMovement();
    EXPECT_EQ(rigid.Velocity(), glm::vec3(3, 4, 0)) << "nothing while the game stands still";
    Core::PauseManager::Pause = false;
    // The first call with stats set and no pause: the velocity now follows the input, and without
    // input the old one gives way to zero.
    movement.HandleMovement();
    EXPECT_EQ(rigid.Velocity(), glm::vec3(0)) << "no input, no motion";
    EXPECT_FALSE(movement.IsMoving());
}

TEST_F(MovementTest, DesktopMovementFallsLandsAndTimesItsRunPresses) {
    auto& walker = World::Get().CreateObject("walker");
    walker.SetPosition({0, 3, 0});
    walker.AddComponent<CharacterController>();
    auto& movement = walker.AddComponent<DesktopMovement>();
    movement.Initialize();
    // Each DoMove follows a frame, so it works with that frame's time step. Together the 120 moves
    // must carry the walker from y = 3 to the floor.
    for (int frame = 0; frame < 120; ++frame) {
        World::Get().Frame();
        movement.DoMove();
    }
    EXPECT_TRUE(movement.CharacterController()->IsGrounded());
    EXPECT_NEAR(walker.Position().y, 0, 0.05f) << "gravity brings it down to the floor";
    EXPECT_TRUE(movement.Grounded());

    EXPECT_TRUE(movement.IsRunning()) << "running from the start";
    movement.DoRun(Phase(InputActionPhase::Performed));
    EXPECT_FALSE(movement.IsRunning()) << "a press stops running";
    // One frame between press and release makes the press short enough for a dodge. The release
    // also turns running back on.
    World::Get().Frame();
    movement.DoRun(Phase(InputActionPhase::Cancelled, {0, 0}));
    EXPECT_TRUE(movement.IsRunning());
    EXPECT_TRUE(movement.IsDodging()) << "a short press is a dodge";

    // No release is needed here: two Performed phases in a row take running from true to false and
    // back.
    movement.ToggleRun = true;
    movement.DoRun(Phase(InputActionPhase::Performed));
    EXPECT_FALSE(movement.IsRunning()) << "with toggle-run each press flips it";
    movement.DoRun(Phase(InputActionPhase::Performed));
    EXPECT_TRUE(movement.IsRunning());
}

TEST_F(MovementTest, DesktopMovementAutoRunLookAndFocus) {
    auto& walker = World::Get().CreateObject("walker");
    walker.AddComponent<CharacterController>();
    auto& movement = walker.AddComponent<DesktopMovement>();
    movement.Initialize();
    movement.DoAutoRun(Phase(InputActionPhase::Performed));
    EXPECT_TRUE(movement.AutoRun);
    movement.DoAutoRun(Phase(InputActionPhase::Performed));
    EXPECT_FALSE(movement.AutoRun);
    // AutoRun is false at this point, so a press that still counted would show as true.
    movement.SetCanMove(false);
    movement.DoAutoRun(Phase(InputActionPhase::Performed));
    EXPECT_FALSE(movement.AutoRun) << "not while moving is not allowed";

    movement.DoLook(Phase(InputActionPhase::Performed, {2, 1}));
    EXPECT_EQ(movement.LookInput(), glm::vec2(0)) << "the mouse looks only while its right button is held";
    // CanLook stands for the held button. The same event that was dropped above is now stored
    // unchanged.
    movement.CanLook = true;
    movement.DoLook(Phase(InputActionPhase::Performed, {2, 1}));
    EXPECT_EQ(movement.LookInput(), glm::vec2(2, 1));

    // The input eases, so it takes repeated calls to near (0, 1). After 30 frames y must be past
    // 0.5 without overshooting 1.
    for (int frame = 0; frame < 30; ++frame) {
        World::Get().Frame();
        movement.DoWalk(Phase(InputActionPhase::Performed, {0, 1}));
    }
    EXPECT_GT(movement.MoveInput().y, 0.5f) << "the move input eases towards the stick";
    EXPECT_LE(movement.MoveInput().y, 1.0f);
    // Key releases can go unseen once focus is lost, so held movement has to be cleared by this
    // event.
    Input::FocusChanged().Raise(false);
    EXPECT_EQ(movement.MoveInput(), glm::vec2(0));
    EXPECT_FALSE(movement.IsRunning()) << "losing focus stops running";
}
