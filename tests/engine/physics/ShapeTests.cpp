/*
 * Checks the geometry of the 2D colliders by querying them directly and through the physics world.
 * One test walks a table of shapes, builds each on a new object and compares its bounds and some
 * probe points with fixed values. The other lays an edge line in the scene, casts a ray down onto
 * it, then lets a circle press against it from below. The shared fixture gives each test a fresh
 * scene with gravity at zero.
 */
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

using ShapeTest = PhysicsTest;

struct Probe {
    glm::vec2 point;
    bool inside;
};

TEST_F(ShapeTest, OutlinesFollowSizeOffsetAndTheObjectsScale) {
    struct Case {
        const char* name;
        std::function<Collider2D&(Object&)> add;
        glm::vec2 scale;
        // Lower left corner, then size. The box covers local x 0 to 2, which the object's scale of
        // 2 stretches to 0 to 4.
        Rect bounds;
        // Some lie within the bounds yet outside the shape: (0.45, 1.45) is about 0.64 from the
        // circle's centre at (0, 1), beyond its radius of 0.5.
        std::vector<Probe> probes;
    };
    const float skin = 0.02f;  // polygons carry a thin rounding
    const Case cases[] = {
        {"box with offset, scaled",
         [](Object& o) -> Collider2D& {
             auto& box = o.AddComponent<BoxCollider2D>();
             box.SetSize({2, 1});
             box.SetOffset({1, 0});
             return box;
         },
         {2, 1},
         {{0, -0.5f}, {4, 1}},
         {{{3.9f, 0}, true}, {{-0.1f, 0}, false}}},
        {"circle",
         [](Object& o) -> Collider2D& {
             auto& circle = o.AddComponent<CircleCollider2D>();
             circle.SetRadius(0.5f);
             circle.SetOffset({0, 1});
             return circle;
         },
         {1, 1},
         {{-0.5f, 0.5f}, {1, 1}},
         {{{0.3f, 1.3f}, true}, {{0.45f, 1.45f}, false}}},
        {"capsule",
         [](Object& o) -> Collider2D& {
             auto& capsule = o.AddComponent<CapsuleCollider2D>();
             capsule.SetSize({1, 3});
             return capsule;
         },
         {1, 1},
         {{-0.5f, -1.5f}, {1, 3}},
         {{{0, 1.45f}, true}, {{0.45f, 1.45f}, false}, {{0.45f, 0}, true}}},
        {"concave polygon",
         [](Object& o) -> Collider2D& {
             auto& polygon = o.AddComponent<PolygonCollider2D>();
             polygon.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L
             return polygon;
         },
         {1, 1},
         {{0, 0}, {2, 2}},
         {{{1.5f, 0.5f}, true}, {{0.5f, 1.5f}, true}, {{1.5f, 1.5f}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& object = World::Get().CreateObject(c.name);
        object.SetLocalScale({c.scale, 1});
        Collider2D& collider = c.add(object);
        Rect bounds = collider.Bounds();
        EXPECT_NEAR(bounds.min.x, c.bounds.min.x, skin);
        EXPECT_NEAR(bounds.min.y, c.bounds.min.y, skin);
        // The rounding can push out both sides, so a size gets twice the tolerance of a corner.
        EXPECT_NEAR(bounds.size.x, c.bounds.size.x, 2 * skin);
        EXPECT_NEAR(bounds.size.y, c.bounds.size.y, 2 * skin);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(collider.OverlapPoint(probe.point), probe.inside)
                << probe.point.x << ", " << probe.point.y;
        World::Get().DestroyImmediate(object);
    }
}

TEST_F(ShapeTest, EdgeIsALineThatStopsFallingBodiesFromEitherSide) {
    Object& ground = World::Get().CreateObject("ground");
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, 0}, {5, 1}});
    // The right half climbs from 0 to 1 between x = 0 and x = 5, so at x = 2.5 the line is at y =
    // 0.5.
    RaycastHit2D hit = Physics2D::Raycast({2.5f, 5}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    Physics2D::SetGravity({0, 10});  // falling upwards, onto the line from below
    Object& below = Make("below", {-2, -2}, Body::Dynamic, false, true);
    Frames(90);
    EXPECT_NEAR(below.Position().y, -0.5f, 0.05f) << "resting under the line";
}

}  // namespace
}  // namespace PhysicsTest
