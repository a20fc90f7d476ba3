/*
 * Checks how a rigid body and its object stay in step: moves asked of the body, changes made by
 * hand to the object, sleeping, interpolation, and colliders that join or leave a body. Objects
 * come from the fixture's Make, whose last flags choose a trigger and a circle instead of a box;
 * both shapes are one unit across. Changes are made between calls to Frames and are mostly judged
 * after the next step. At normal time scale one frame is one step of 1/60 second, so a speed of 6
 * covers 0.1 units a frame.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Layers.h"
#include "engine/scene/Time.h"

namespace PhysicsTest {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, MovePositionAppliesAtTheNextStepAndLeavesNoVelocity) {
    Physics2D::SetGravity({0, -10});
    for (Body type : {Body::Dynamic, Body::Kinematic}) {
        SCOPED_TRACE(type == Body::Dynamic ? "dynamic" : "kinematic");
        Object& mover = Make("mover", {0, 0}, type, false, true);
        auto& body = *mover.GetComponent<Rigidbody2D>();
        body.SetDrag(2);
        // Left uncorrected, gravity of 10 at scale 3 would add 30/60 = 0.5 to the speed, about
        // 0.008 units in one step, well past the 0.001 tolerance below.
        body.SetGravityScale(3);
        body.MovePosition({1, 0.5f});
        EXPECT_EQ(mover.Position(), glm::vec3(0)) << "nothing moves before the step";
        Frames(1);
        EXPECT_NEAR(mover.Position().x, 1, 1e-3f);
        EXPECT_NEAR(mover.Position().y, 0.5f, 1e-3f) << "gravity, its scale and drag are accounted for";
        EXPECT_NEAR(glm::length(body.Velocity()), 0, 1e-4f);
        World::Get().Destroy(mover);
        // Lets the destruction take effect before the next body type is tried.
        Frames(1);
    }
}

TEST_F(BodyTest, ABodyMadeAfterAnotherWentStartsAfresh) {
    // The physics world hands a body that went to the next one made: nothing of the first (its
    // push, speed, spin, drag or gravity scale, or whose contacts it reports) may carry over.
    Physics2D::SetGravity({0, -10});
    Object& old = Make("old", {0, 0}, Body::Dynamic, false, true);
    auto& first = *old.GetComponent<Rigidbody2D>();
    // Every value set here would show up in the new body: a gravity scale of 0 would leave it
    // hanging, and a drag of 50 would nearly halve its first step of falling speed.
    first.SetDrag(50);
    first.SetGravityScale(0);
    first.SetVelocity({3, 0});
    first.SetAngularVelocity(90);
    first.AddForce({5000, 0});
    old.SetActive(false);  // its body goes at once, pushed and moving
    World::Get().Destroy(old);
    Object& fresh = Make("fresh", {4, 0}, Body::Dynamic, false, true);
    Make("floor", {4, -2}, Body::None, false);
    auto& body = *fresh.GetComponent<Rigidbody2D>();
    Frames(1);
    EXPECT_NEAR(fresh.Position().x, 4, 1e-4f) << "no push or speed of the body before it";
    EXPECT_NEAR(body.Velocity().y, -10.0f / 60, 1e-3f) << "its own gravity scale and drag";
    EXPECT_NEAR(body.AngularVelocity(), 0, 1e-4f);
    // The circle has one unit to fall, from 0 to -1, where it rests on the floor's top at -1.5.
    // That takes about 0.45 seconds, or 27 steps, so 60 are ample.
    Frames(60);
    EXPECT_EQ(Count("fresh hits floor"), 1u) << "its contacts are its own";
    EXPECT_EQ(Count("old hits floor"), 0u);
}

TEST_F(BodyTest, MovePositionCollidesOnTheWay) {
    Object& wall = Make("wall", {2, 0}, Body::None, false);
    Object& mover = Make("mover", {0, 0}, Body::Dynamic, false, true);
    auto& body = *mover.GetComponent<Rigidbody2D>();
    for (int step = 0; step < 30; ++step) {
        // The target is always 0.2 ahead of where the body actually is. Unhindered, 30 steps would
        // cover 6 units; the wall's face at 1.5 less the radius of 0.5 holds the centre near 1.
        body.MovePosition(glm::vec2(mover.Position()) + glm::vec2(0.2f, 0));
        Frames(1);
    }
    EXPECT_LT(mover.Position().x, 1.1f) << "stopped at the wall's face";
    EXPECT_GT(mover.Position().x, 0.8f);
    // Pressing on against the wall step after step remains one meeting.
    EXPECT_EQ(Count("mover hits wall"), 1u);
    (void)wall;
}

TEST_F(BodyTest, ABodyPutToSleepStaysUntilWoken) {
    Physics2D::SetGravity({0, -10});
    Object& sleeper = Make("sleeper", {0, 0}, Body::Dynamic, false);
    Object& pusher = Make("pusher", {-3, 0}, Body::Dynamic, false);
    auto& body = *sleeper.GetComponent<Rigidbody2D>();
    body.SetVelocity({3, 0});
    // Without gravity the pusher stays level with the sleeper. The gap of about 2 units closes at
    // speed 6 in some 21 steps, so the ram falls well inside the 60 frames.
    pusher.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    pusher.GetComponent<Rigidbody2D>()->SetMass(50);
    Frames(1);
    body.Sleep();
    glm::vec3 resting = sleeper.Position();
    pusher.GetComponent<Rigidbody2D>()->SetVelocity({6, 0});  // rams it
    Frames(60);
    // Compared exactly, since a sleeping body must not be moved even by a rounding error.
    EXPECT_EQ(sleeper.Position(), resting) << "neither gravity nor a push moves a sleeper";
    EXPECT_FALSE(body.IsAwake());
    EXPECT_EQ(body.Velocity(), glm::vec2(0));
    EXPECT_GE(Count("pusher hits sleeper"), 1u) << "the push did reach it";
    body.WakeUp();
    // Ten steps of free fall from rest add up to 55 * 10/3600, about 0.15 units, which clears the
    // 0.1 asked for.
    Frames(10);
    EXPECT_LT(sleeper.Position().y, resting.y - 0.1f) << "woken, it falls";
}

TEST_F(BodyTest, TransformMovedByHandTeleportsTheBody) {
    Object& ball = Make("ball", {0, 0}, Body::Dynamic, false, true);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetVelocity({6, 0});
    Frames(1);
    ball.SetPosition({-4, 2, 0});
    Frames(1);
    // The new position is taken over before the step, which then adds its usual 0.1.
    EXPECT_NEAR(ball.Position().x, -4 + 0.1f, 1e-3f);
    EXPECT_NEAR(ball.Position().y, 2, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 6, 1e-3f) << "a teleport keeps the velocity";
}

TEST_F(BodyTest, HandChangesBetweenStepsReachAMovingBody) {
    // Each step writes the body's pose to its object; what a hand changes after that, before
    // anything reads the object again, must still reach the body and its collider.
    int enemy = Layers::NameToLayer("Enemy"), bullet = Layers::NameToLayer("EnemyBullet");
    // The shipped layer matrix must let Enemy meet Enemy but not EnemyBullet; otherwise the two
    // passes at the wall would prove nothing.
    ASSERT_TRUE(Layers::Collide(enemy, enemy));
    ASSERT_FALSE(Layers::Collide(bullet, enemy));
    Object& wall = Make("wall", {3, 0}, Body::None, false);
    Object& ball = Make("ball", {0, 0}, Body::Dynamic, false, true);
    wall.SetLayer(enemy);
    ball.SetLayer(enemy);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    auto& collider = *ball.GetComponent<Collider2D>();
    body.SetVelocity({6, 0});
    Frames(2);
    ball.SetRotationZ(90);
    Frames(1);
    EXPECT_NEAR(body.Rotation(), 90, 1e-3f);
    ball.SetLocalScale({2, 2, 1});
    Frames(1);
    EXPECT_NEAR(collider.Bounds().size.x, 2, 1e-3f) << "the circle grew with its object";
    ball.SetLayer(bullet);
    // The ball starts near 0.4 and covers 4 units in 40 steps, ending near 4.4, beyond the wall
    // that spans 2.5 to 3.5.
    Frames(40);
    EXPECT_GT(ball.Position().x, 4) << "on a layer that does not meet the wall, it passes through";
    EXPECT_EQ(Count("ball hits wall"), 0u);
    // Still moving at speed 6 and now of radius 1, the ball should stop with its centre near 1.5.
    // Position and layer both change before the next step.
    ball.SetPosition({0, 0, 0});
    ball.SetLayer(enemy);
    Frames(40);
    EXPECT_LT(ball.Position().x, 2) << "teleported back, and stopped by the wall again";
    EXPECT_EQ(Count("ball hits wall"), 1u);
}

TEST_F(BodyTest, InterpolationBlendsTheLastTwoStepsAtHalfTimeScale) {
    Object& ball = Make("ball", {0, 0}, Body::Dynamic, false, true);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetVelocity({6, 0});  // 0.1 a step
    Time::SetTimeScale(0.5f);
    std::vector<float> alphas;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        alphas.push_back(Physics2D::InterpolationAlpha());
    }
    // Steps come every other frame; between them drawing is half way.
    EXPECT_NEAR(alphas[0] + alphas[1], 0.5f, 1e-4f);
    // One frame of each pair lands on a step (alpha 0) and the other half way (0.5), so the sum or
    // difference is 0.5 whichever comes first.
    EXPECT_NEAR(std::abs(alphas[2] - alphas[3]), 0.5f, 1e-4f);
    // An alpha of 1 gives the latest step's position and 0 the one before it.
    glm::vec2 now = body.InterpolatedPosition(1), before = body.InterpolatedPosition(0);
    EXPECT_NEAR(now.x - before.x, 0.1f, 1e-3f);
    EXPECT_EQ(now, glm::vec2(ball.Position()));
    EXPECT_NEAR(body.InterpolatedPosition(0.5f).x, (now.x + before.x) / 2, 1e-5f);
    Frames(1);  // half way to the next step: drawn half a step behind
    // Column 3 of a glm matrix holds the translation.
    glm::vec2 drawn = Physics2D::DrawTransform(ball)[3];
    EXPECT_NEAR(drawn.x, body.InterpolatedPosition(0.5f).x, 1e-5f);
    EXPECT_NEAR(ball.Position().x - drawn.x, 0.05f, 1e-4f);
    // With interpolation off, even alpha 0 gives the current position, and drawing no longer lags.
    body.SetInterpolate(false);
    EXPECT_EQ(body.InterpolatedPosition(0), glm::vec2(ball.Position()));
    EXPECT_EQ(glm::vec2(Physics2D::DrawTransform(ball)[3]), glm::vec2(ball.Position()));
}

TEST_F(BodyTest, BodyAddedAtRunTimeTakesTheStandingColliders) {
    Object& crate = Make("crate", {0, 0}, Body::None, false);
    Object& lid = Make("lid", {0, 1}, Body::None, false, false, &crate);
    auto& body = crate.AddComponent<Rigidbody2D>();
    // Both colliders, the crate's own and its child's, are attached as soon as the component is
    // added, with no frame in between.
    EXPECT_EQ(crate.GetComponent<Collider2D>()->AttachedRigidbody(), &body);
    EXPECT_EQ(lid.GetComponent<Collider2D>()->AttachedRigidbody(), &body);
    body.SetVelocity({0, 6});
    Frames(5);
    EXPECT_NEAR(lid.GetComponent<Collider2D>()->Bounds().Center().y, crate.Position().y + 1, 1e-3f);
    // Only the component is destroyed; the crate and its lid live on with their colliders.
    World::Get().Destroy(body);
    Frames(1);
    EXPECT_EQ(lid.GetComponent<Collider2D>()->AttachedRigidbody(), nullptr) << "back to standing alone";
    EXPECT_NEAR(lid.GetComponent<Collider2D>()->Bounds().Center().y, lid.Position().y, 1e-3f);

    // Moved under another body, a child goes with that body from the next step.
    Object& cart = Make("cart", {5, 0}, Body::Kinematic, false);
    lid.SetParent(&cart);
    cart.GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
    Frames(3);
    EXPECT_EQ(lid.GetComponent<Collider2D>()->AttachedRigidbody(), cart.GetComponent<Rigidbody2D>());
    // Compared with the lid's own position, so the check holds wherever reparenting puts the lid.
    EXPECT_NEAR(lid.GetComponent<Collider2D>()->Bounds().Center().x, lid.Position().x, 1e-3f);
}

}  // namespace
}  // namespace PhysicsTest
