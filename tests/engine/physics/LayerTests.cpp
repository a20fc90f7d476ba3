/*
 * Checks that layers decide which objects meet and which ones queries find. Contacts are judged
 * from the fixture's journal, which gets one line from each object of a pair: "enters" for
 * triggers, "hits" and "leaves" for solid colliders. The matrix is tested as shipped, after a
 * change at run time, and as parsed from text. Queries are tested against a row of three objects
 * on the x axis, where masks and the trigger setting pick out different ones.
 */
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

using LayerTest = PhysicsTest;

TEST_F(LayerTest, ContactsFollowTheMatrixFromContent) {
    // Pairs from the shipped matrix; what they do is read from it, and both outcomes occur.
    const std::pair<const char*, const char*> pairs[] = {
        {"Player", "Enemy"}, {"PlayerBullet", "Enemy"}, {"PlayerBullet", "Player"}, {"EnemyBullet", "Enemy"},
        {"Pickup", "Enemy"}, {"Player", "Pickup"},      {"Enemy", "Enemy"},
    };
    // Counts both outcomes, so the test fails if the matrix ever makes all the listed pairs behave
    // alike.
    int meeting = 0, apart = 0;
    for (auto [first, second] : pairs) {
        SCOPED_TRACE(std::string(first) + " with " + second);
        int a = Layers::NameToLayer(first), b = Layers::NameToLayer(second);
        // An unknown name gives -1, which must not go on to be used as a layer.
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        bool meet = Layers::Collide(a, b);
        EXPECT_EQ(meet, Layers::Collide(b, a));
        (meet ? meeting : apart)++;
        for (bool trigger : {true, false}) {
            // Also drops the exit lines that destroying the previous pair may have written.
            journal.clear();
            Object& x = Make("x", {0, 0}, Body::Dynamic, trigger);
            Object& y = Make("y", {0.5f, 0}, Body::Dynamic, false, true);
            // Layers are set before any frame runs, so the first step already sees the final
            // pairing.
            x.SetLayer(a);
            y.SetLayer(b);
            Frames(2);
            // A meeting writes two lines, one from each object; a pair kept apart writes none.
            EXPECT_EQ(journal.size(), meet ? 2u : 0u) << (trigger ? "trigger" : "solid");
            if (!trigger)
                EXPECT_EQ(glm::distance(x.Position(), y.Position()) > 0.55f, meet) << "pushed apart";
            World::Get().Destroy(x);
            World::Get().Destroy(y);
            Frames(1);
        }
    }
    EXPECT_GT(meeting, 0);
    EXPECT_GT(apart, 0);

    // Changed while they touch: the solid pair parts at once.
    int enemy = Layers::NameToLayer("Enemy");
    // The change below proves something only if the layer meets itself to begin with.
    ASSERT_TRUE(Layers::Collide(enemy, enemy));
    journal.clear();
    Object& x = Make("x", {0, 0}, Body::Dynamic, false);
    // Unit boxes 0.9 apart overlap by 0.1, so they touch from the first step.
    Object& y = Make("y", {0.9f, 0}, Body::Dynamic, false);
    x.SetLayer(enemy);
    y.SetLayer(enemy);
    Frames(2);
    ASSERT_EQ(Count("x hits y"), 1u);
    Layers::SetCollide(enemy, enemy, false);
    Frames(2);
    EXPECT_EQ(Count("x leaves y"), 1u);
}

TEST_F(LayerTest, SettingsReadTheMatrixSymmetricallyAndNameBadLines) {
    // Layers are numbered in the order listed: Default 0, Hero 1, Foe 2, Shot 3. A pair is written
    // under one of its layers only and must hold in both directions.
    Layers::Load(R"(layers: [Default, Hero, Foe, Shot]
gravity: [0, -3]
queriesHitTriggers: false
collisions:
  Hero: [Foe]
  Shot: [Foe, Shot]
  Default: [Everything]
)",
                 "test.yaml");
    struct Case {
        const char* a;
        const char* b;
        bool meet;
    };
    for (auto c : {Case{"Foe", "Hero", true}, Case{"Hero", "Shot", false}, Case{"Shot", "Shot", true},
                   Case{"Hero", "Hero", false}, Case{"Shot", "Default", true}})
        EXPECT_EQ(Layers::Collide(Layers::NameToLayer(c.a), Layers::NameToLayer(c.b)), c.meet) << c.a << c.b;
    EXPECT_EQ(Layers::Gravity(), glm::vec2(0, -3));
    EXPECT_FALSE(Layers::QueriesHitTriggers());
    // Foe is bit 2 and Shot bit 3, so the mask is 4 + 8 = 12.
    EXPECT_EQ(LayerMask::Of({"Foe", "Shot"}).value, 0b1100u);
    EXPECT_EQ(Layers::NameToLayer("Nobody"), -1);

    // An unknown layer, a duplicate layer and an unknown key. Each error must begin with the file
    // name and the line at fault, counted from 1.
    const std::pair<const char*, const char*> bad[] = {
        {"layers: [A]\ncollisions:\n  A: [B]\n", "test.yaml:3"},
        {"layers: [A, A]\n", "test.yaml:1"},
        {"layers: [A]\nspeed: 3\n", "test.yaml:2"},
    };
    for (auto [text, where] : bad) {
        try {
            Layers::Load(text, "test.yaml");
            // Reached only when the bad text was accepted without an exception.
            ADD_FAILURE() << text;
        } catch (const ContentError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(where)) << e.what();
        }
    }
}

TEST_F(LayerTest, QueriesKeepToTheirMaskAndTriggerSetting) {
    int enemy = Layers::NameToLayer("Enemy"), wall = Layers::NameToLayer("Wall");
    Object& near = Make("near", {2, 0}, Body::None, false);
    Object& far = Make("far", {5, 0}, Body::Dynamic, false, true);
    Object& zone = Make("zone", {8, 0}, Body::None, true);
    near.SetLayer(wall);
    far.SetLayer(enemy);
    Frames(1);

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.Collider()->GetObject(), &near);
    // The box at 2 is one unit wide, so its near face lies at 1.5.
    EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    // The mask lets the ray pass through the nearer object to the one behind it.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, LayerMask::Layer(enemy));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.Collider()->GetObject(), &far);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f)) << "too short";

    std::vector<RaycastHit2D> hits;
    Physics2D::BoxCastAll({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, LayerMask::All(), hits);
    std::vector<std::string> order;
    order.reserve(hits.size());
    for (auto& h : hits) order.push_back(h.Collider()->GetObject().Name());
    // Results come sorted by distance along the cast.
    EXPECT_EQ(order, (std::vector<std::string>{"near", "far", "zone"}));
    Physics2D::SetQueriesHitTriggers(false);
    Physics2D::RaycastAll({0, 0}, {1, 0}, 10, LayerMask::All(), hits);
    // The vector still held three results from the box cast, so a size of 2 also shows that a
    // query replaces its contents.
    EXPECT_EQ(hits.size(), 2u) << "the trigger is left out";

    std::vector<Collider2D*> found;
    // The circle spans 2.3 to 4.7 on the axis and so reaches both the box ending at 2.5 and the
    // circle starting at 4.5.
    Physics2D::OverlapCircleAll({3.5f, 0}, 1.2f, LayerMask::All(), found);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({3.5f, 0}, 1.2f, LayerMask::Layer(enemy))->GetObject().Name(), "far");
    // This box lies inside the wall object, which the mask excludes, so the result is null.
    EXPECT_EQ(Physics2D::OverlapBox({2, 0}, {0.2f, 0.2f}, 45, LayerMask::Layer(enemy)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.1f})->GetObject().Name(), "far");
    // Triggers must count again for the ray from the right to stop at the zone, whose face at 8.5
    // is 1.5 away.
    Physics2D::SetQueriesHitTriggers(true);
    hit = Physics2D::Raycast({10, 0}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.Collider()->GetObject(), &zone) << "the standing trigger is the nearest";
    EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
    EXPECT_EQ(&Physics2D::Raycast({10, 0}, {-1, 0}, 10, LayerMask::Layer(enemy)).Collider()->GetObject(),
              &far);
}

}  // namespace
}  // namespace PhysicsTest
