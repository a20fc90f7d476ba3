/*
 * Builds an object from a template in the fixture content folder and checks that its layer, body,
 * collider and animator came out as described. The fixture registers the component types and sets
 * the content root first; the test then loads all content, instantiates the template and steps
 * World to run the animator.
 */
#include <gtest/gtest.h>

#include "SourceDir.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/data/Content.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

struct AnimatedContentTest : ::testing::Test {
    void SetUp() override {
        RegisterPhysicsTypes();
        RegisterAnimationTypes();
        // The path is joined to the macro by literal concatenation, so the macro must expand to a
        // string literal.
        Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/engine/animation/fixtures/content");
        // Comes after SetRoot, since the layers are read from that content.
        Layers::LoadFromContent();
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }
};

TEST_F(AnimatedContentTest, TemplateBuildsABodyColliderAndAnimatorFromTheirDescriptions) {
    EXPECT_TRUE(Content::LoadAll().empty());
    Object& slime = Content::Instantiate("slime", nullptr, glm::vec3(2, 0, 0));
    EXPECT_EQ(slime.Layer(), Layers::NameToLayer("Enemy"));
    auto* collider = slime.GetComponent<CircleCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    // The width of a circle's bounds is its diameter.
    EXPECT_NEAR(collider->Bounds().size.x, 0.8f, 1e-4f);
    EXPECT_EQ(collider->AttachedRigidbody(), slime.GetComponent<Rigidbody2D>());
    EXPECT_EQ(slime.GetComponent<Rigidbody2D>()->GravityScale(), 0);

    auto& animator = *slime.GetComponent<Animator>();
    std::vector<std::string> events;
    // Added before the trigger is set, so an event from the very first frame of Hurt is caught
    // too.
    animator.ClipEvents().Add([&](const AnimationEvent& e) { events.push_back(e.function); });
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetTrigger("Hit");
    World::Get().Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");
    // Twenty frames are a third of a second, longer than Hurt lasts.
    for (int i = 0; i < 20; ++i) World::Get().Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "a quarter second at speed 4";
    EXPECT_EQ(events, (std::vector<std::string>{"Squish"}));
}

}  // namespace
