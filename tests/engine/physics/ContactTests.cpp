#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

using ContactTest = PhysicsTest;

struct TriggerCase {
    const char* name;
    Body a;
    bool aTrigger;
    Body b;
    bool bTrigger;
    bool aAsleep;
};

// Box2D alone makes contacts only where a body is dynamic and awake; every one of these must
// still enter and exit once, on both objects.
const TriggerCase triggerCases[] = {
    {"standing trigger, dynamic body", Body::None, true, Body::Dynamic, false, false},
    {"two standing colliders", Body::None, true, Body::None, false, false},
    {"kinematic trigger, standing collider", Body::Kinematic, true, Body::None, false, false},
    {"static trigger, kinematic body", Body::Static, true, Body::Kinematic, false, false},
    {"two triggers on kinematic bodies", Body::Kinematic, true, Body::Kinematic, true, false},
    {"sleeping trigger, kinematic body", Body::Dynamic, true, Body::Kinematic, false, true},
    {"trigger, sleeping dynamic body", Body::Dynamic, false, Body::Static, true, true},
};

TEST_F(ContactTest, TriggersEnterAndExitOncePerPairOnBothObjectsWhateverTheBodies) {
    for (const TriggerCase& c : triggerCases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Object& a = Make("a", {0, 0}, c.a, c.aTrigger);
        Object& b = Make("b", {5, 0}, c.b, c.bTrigger, true);
        if (c.aAsleep) a.GetComponent<Rigidbody2D>()->Sleep();
        Frames(2);
        EXPECT_TRUE(journal.empty());
        b.SetPosition({0.5f, 0, 0});  // moved by hand into the other
        Frames(3);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"a enters b", "b enters a"}));
        journal.clear();
        b.SetPosition({-5, 0, 0});
        Frames(3);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"a exits b", "b exits a"}));
        if (c.aAsleep) EXPECT_FALSE(a.GetComponent<Rigidbody2D>()->IsAwake());
        World::Get().Destroy(a);
        World::Get().Destroy(b);
        Frames(1);
    }
}

TEST_F(ContactTest, AStandingTriggerFollowsItsLayerItsFlagAndItsMoves) {
    // A lying pickup among bodies on layers that meet it and layers that do not.
    int xp = Layers::NameToLayer("Xp"), biome = Layers::NameToLayer("Biome");
    int player = Layers::NameToLayer("Player"), enemy = Layers::NameToLayer("Enemy");
    ASSERT_TRUE(Layers::Collide(player, xp) && !Layers::Collide(enemy, xp) && Layers::Collide(enemy, biome));
    Object& pickup = Make("pickup", {0, 0}, Body::None, true);
    pickup.SetLayer(xp);
    Object& avatar = Make("avatar", {0.6f, 0}, Body::Dynamic, false, true);
    avatar.SetLayer(player);
    Object& walker = Make("walker", {-0.6f, 0}, Body::Dynamic, false, true);
    walker.SetLayer(enemy);
    Frames(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"avatar enters pickup", "pickup enters avatar"}));

    journal.clear();
    pickup.SetLayer(biome);
    Frames(2);
    EXPECT_EQ(Count("walker enters pickup"), 1u) << "on its new layer it meets the walker";
    EXPECT_EQ(Count("avatar exits pickup"), 0u) << "Player meets Biome too";

    // Back on its own layer it parts from the walker. A body made on a layer that does not
    // meet it (as content makes them) meets it once moved to one that does.
    journal.clear();
    pickup.SetLayer(xp);
    Object& runner = World::Get().CreateObject("runner");
    runner.SetLayer(enemy);
    runner.SetPosition({0, 0.6f, 0});  // over the pickup's edge, clear of the other two
    runner.AddComponent<Recorder>();
    runner.AddComponent<Rigidbody2D>();
    runner.AddComponent<CircleCollider2D>().SetRadius(0.2f);
    Frames(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"pickup exits walker", "walker exits pickup"}));
    runner.SetLayer(player);
    Frames(2);
    EXPECT_EQ(Count("runner enters pickup"), 1u) << "a body's new layer is looked for on the shelf";
    World::Get().DestroyImmediate(runner);
    pickup.SetLayer(biome);
    Frames(2);

    journal.clear();
    pickup.SetPosition({20, 0, 0});
    Frames(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"avatar exits pickup", "pickup exits avatar",
                                                 "pickup exits walker", "walker exits pickup"}));

    // No longer a trigger, it stands in the simulation and stops what walks into it.
    journal.clear();
    pickup.GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    walker.SetPosition({19.5f, 0, 0});
    Frames(6);
    EXPECT_EQ(Count("walker hits pickup"), 1u);
    EXPECT_GT(std::abs(walker.Position().x - 20), 0.7f) << "pushed out";
}

TEST_F(ContactTest, CollisionsEnterOnceWhileRestingAndExitOnceWhenParted) {
    Physics2D::SetGravity({0, -10});
    Object& ground = Make("ground", {0, 0}, Body::None, false);
    ground.GetComponent<BoxCollider2D>()->SetSize({20, 1});
    Object& crate = Make("crate", {0, 2}, Body::Dynamic, false);
    Frames(120);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"crate hits ground", "ground hits crate"}));
    EXPECT_NEAR(crate.Position().y, 1, 0.05f) << "resting on the ground";
    // Each side sees the meeting from its own place: normal towards itself, the other's
    // velocity relative to its own as they met (a fall of one unit at 10 units/s/s).
    const float impact = std::sqrt(2 * 10 * 1.0f);
    for (auto [object, up] : {std::pair{&crate, 1.0f}, std::pair{&ground, -1.0f}}) {
        auto& hits = object->GetComponent<Recorder>()->hits;
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].contactCount, 2) << "box on box";
        EXPECT_NEAR(hits[0].contacts[0].normal.y, up, 1e-3f);
        EXPECT_NEAR(hits[0].relativeVelocity.y, up * impact, 0.5f);
        EXPECT_EQ(hits[0].rigidbody.Get(), object == &crate ? nullptr : crate.GetComponent<Rigidbody2D>());
    }
    journal.clear();
    crate.SetPosition({0, 10, 0});
    Frames(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"crate leaves ground", "ground leaves crate"}));
}

TEST_F(ContactTest, ASolidPairIsOnePairHoweverManyOfItsPiecesTouch) {
    Physics2D::SetGravity({0, -10});
    // A ground of many edges, with a crate resting across the joint of two of them.
    Object& ground = World::Get().CreateObject("ground");
    ground.AddComponent<Recorder>();
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-3, 0}, {-1, 0}, {0, 0}, {1, 0}, {3, 0}});
    Object& crate = Make("crate", {0, 0.6f}, Body::Dynamic, false);
    auto& body = *crate.GetComponent<Rigidbody2D>();
    Frames(60);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"crate hits ground", "ground hits crate"}));

    journal.clear();
    crate.GetComponent<BoxCollider2D>()->SetSize({1.2f, 1});  // built again while it rests
    Frames(30);
    EXPECT_TRUE(journal.empty()) << "still the same meeting";

    body.SetSimulated(false);
    Frames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"crate leaves ground", "ground leaves crate"}));
    journal.clear();
    body.SetSimulated(true);
    Frames(30);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"crate hits ground", "ground hits crate"}));

    journal.clear();
    World::Get().Destroy(ground);
    Frames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"crate leaves ground"}));
    Frames(30);
    EXPECT_EQ(journal.size(), 1u) << "falling, it meets nothing more";
}

TEST_F(ContactTest, ChildColliderReportsAsTheChildAndMovesWithTheParentsBody) {
    Object& ship = Make("ship", {0, 0}, Body::Dynamic, false);
    Object& shield = Make("shield", {3, 0}, Body::None, true, true, &ship);
    Object& rock = Make("rock", {10, 0}, Body::None, false, true);
    EXPECT_EQ(shield.GetComponent<Collider2D>()->AttachedRigidbody(), ship.GetComponent<Rigidbody2D>());
    ship.GetComponent<Rigidbody2D>()->SetVelocity({60, 0});  // one unit a step
    Frames(7);
    EXPECT_EQ(Count("rock enters shield"), 1u);
    EXPECT_EQ(Count("shield enters rock"), 1u);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.starts_with("ship enters"); }),
              0)
        << "the child's trigger reports to the child, not to the body's object";
    (void)rock;
}

TEST_F(ContactTest, DisablingAColliderExitsAtOnceAndEnablingEntersAgain) {
    Make("zone", {0, 0}, Body::None, true);
    Object& hero = Make("hero", {0.2f, 0}, Body::Dynamic, false);
    Frames(2);
    ASSERT_EQ(Lines(), (std::vector<std::string>{"hero enters zone", "zone enters hero"}));
    journal.clear();
    auto* collider = hero.GetComponent<Collider2D>();
    collider->SetEnabled(false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"hero exits zone", "zone exits hero"}));
    Frames(2);
    EXPECT_EQ(journal.size(), 2u) << "nothing more while disabled";
    journal.clear();
    collider->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"hero enters zone", "zone enters hero"}));
    journal.clear();
    // Deactivating the object tells the other side only.
    hero.SetActive(false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"zone exits hero"}));
}

TEST_F(ContactTest, QueuedContactsOfAnObjectDeactivatedOrDestroyedMidDispatchAreDropped) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        journal.clear();
        Object& left = Make("left", {-0.3f, 0}, Body::None, false);
        Object& right = Make("right", {0.3f, 0}, Body::None, false);
        Object& bullet = Make("bullet", {10, 0}, Body::Kinematic, true, true);
        // Like a pooled shot: the first hit sends it back to the pool (or ends it).
        bullet.GetComponent<Recorder>()->onEnter = [destroy](Recorder& self) {
            if (destroy)
                World::Get().Destroy(self.GetObject());
            else
                self.GetObject().SetActive(false);
        };
        Frames(1);
        bullet.SetPosition({0, 0, 0});  // overlaps both in the same step
        Frames(1);
        EXPECT_EQ(Count("bullet enters left") + Count("bullet enters right"), 1u);
        size_t leftEnters = Count("left enters bullet"), rightEnters = Count("right enters bullet");
        EXPECT_EQ(leftEnters + rightEnters, 1u) << "the second target's queued enter is dropped";
        EXPECT_EQ(Count("left exits bullet"), leftEnters);
        EXPECT_EQ(Count("right exits bullet"), rightEnters);
        EXPECT_EQ(journal.size(), 3u);
        if (!destroy) {
            // Recycled far away: nothing from its old life; back on a target it enters afresh.
            journal.clear();
            bullet.SetPosition({20, 0, 0});
            bullet.SetActive(true);
            Frames(2);
            EXPECT_TRUE(journal.empty());
            bullet.GetComponent<Recorder>()->onEnter = nullptr;
            bullet.SetPosition({0.8f, 0, 0});  // on the right target only
            Frames(1);
            EXPECT_EQ(Lines(), (std::vector<std::string>{"bullet enters right", "right enters bullet"}));
            World::Get().Destroy(bullet);
        }
        World::Get().Destroy(left);
        World::Get().Destroy(right);
        Frames(1);
    }
}

TEST_F(ContactTest, DestroyedObjectGivesTheOtherSideItsExit) {
    Object& zone = Make("zone", {0, 0}, Body::None, true);
    Object& orb = Make("orb", {0, 0}, Body::Dynamic, false, true);
    Frames(1);
    journal.clear();
    World::Get().Destroy(orb);
    Frames(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"zone exits orb"}));
    (void)zone;
}

}  // namespace
}  // namespace PhysicsTest
