/*
 * Answers ray, overlap and sweep queries by handing Box2D callbacks to PhysicsWorld2D, which
 * searches both the simulation and its shelf of standing triggers. The search yields candidates;
 * Accepts then applies the layer mask and the trigger rule, and shape queries follow with an exact
 * overlap test. Queries that list ray or sweep hits end in SortHits, which leaves one hit per
 * collider. Queries create the physics world when there is none, while Gravity and
 * InterpolationAlpha only look for it. DrawTransform stands apart: it places an object between two
 * physics steps for drawing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_distance.h>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// Rays longer than this are cut here (Box2D needs an end point).
constexpr float LongestRay = 1e5f;

// Empty until SetQueriesHitTriggers is called; until then the settings file decides. A later
// Layers::Load does not reset it.
std::optional<bool>& HitTriggersOverride() {
    static std::optional<bool> hit;
    return hit;
}

// The mask is checked here although the world receives it as well, because the world applies it to
// the shelf alone. The layer is read from the object as it is now, not from the fixture's filter.
bool Accepts(const b2Fixture* fixture, LayerMask mask) {
    Collider2D* collider = PhysicsWorld2D::ColliderOf(fixture);
    if (!collider || !mask.Contains(collider->GetObject().Layer())) return false;
    return !fixture->IsSensor() || Physics2D::QueriesHitTriggers();
}

class RayQuery : public b2RayCastCallback {
public:
    RayQuery(LayerMask mask, bool all, float length, std::vector<RaycastHit2D>& hits)
        : _mask(mask), _all(all), _length(length), _hits(hits) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // To Box2D, -1 means: ignore this fixture and leave the ray as long as it is.
        if (!Accepts(fixture, _mask)) return -1;
        RaycastHit2D hit{PhysicsWorld2D::ColliderOf(fixture), PhysicsWorld2D::ToGlm(point),
                         PhysicsWorld2D::ToGlm(normal), fraction * _length, fraction};
        // In nearest mode each accepted hit lies no farther than the one before, as the ray was
        // cut there, so the newest simply replaces slot 0.
        if (_all || _hits.empty())
            _hits.push_back(hit);
        else
            _hits[0] = hit;
        // Returning the fraction cuts the ray at this hit; 1 keeps its full length so that farther
        // colliders are reported too.
        return _all ? 1 : fraction;
    }

private:
    LayerMask _mask;
    bool _all;
    float _length;
    std::vector<RaycastHit2D>& _hits;
};

/// Colliders whose fixtures meet a shape placed in the world.
class ShapeQuery : public b2QueryCallback {
public:
    ShapeQuery(const b2Shape& shape, LayerMask mask, bool all, std::vector<Collider2D*>& out)
        : _shape(shape), _mask(mask), _all(all), _out(out) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (!Accepts(fixture, _mask)) return true;
        // The query shape already has world coordinates in its points, so it is tested with an
        // identity transform.
        b2Transform identity;
        identity.SetIdentity();
        if (!b2TestOverlap(&_shape, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform()))
            return true;
        Collider2D* collider = PhysicsWorld2D::ColliderOf(fixture);
        // One collider can own several fixtures, such as the triangles of a concave polygon, but
        // is listed once.
        if (std::find(_out.begin(), _out.end(), collider) == _out.end()) _out.push_back(collider);
        // False ends the search at the first collider found, which need not be the nearest.
        return _all;
    }

private:
    const b2Shape& _shape;
    LayerMask _mask;
    bool _all;
    std::vector<Collider2D*>& _out;
};

// Collects candidates without judging them, so that the exact tests run after the tree search is
// over.
class FixtureList : public b2QueryCallback {
public:
    explicit FixtureList(std::vector<b2Fixture*>& out) : _out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& _out;
};

b2AABB BoundsOf(const b2Shape& shape) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    return box;
}

void Overlap(const b2Shape& shape, LayerMask mask, bool all, std::vector<Collider2D*>& out) {
    out.clear();
    ShapeQuery query(shape, mask, all, out);
    PhysicsWorld2D::Get().QueryAABB(query, BoundsOf(shape), mask);
}

// Takes a full size and degrees, where Box2D wants half extents and radians. The lower limit keeps
// a box of size 0 from collapsing to a line or a point.
b2PolygonShape Box(glm::vec2 center, glm::vec2 size, float angle) {
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop),
                 PhysicsWorld2D::ToB2(center), glm::radians(angle));
    return box;
}

/// Keeps the nearest hit of each collider, nearest first.
void SortHits(std::vector<RaycastHit2D>& hits) {
    // Sorting comes first, so the first hit seen of a collider is its nearest: distances A 3, B 1,
    // A 2 become B 1, A 2. Hits at equal distance keep the order they were found in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    std::vector<RaycastHit2D> unique;
    for (auto& hit : hits)
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit2D& u) { return u.collider == hit.collider; }))
            unique.push_back(hit);
    hits = std::move(unique);
}

}  // namespace

glm::vec2 Physics2D::Gravity() {
    auto* world = PhysicsWorld2D::Find();
    return world ? PhysicsWorld2D::ToGlm(world->Box2D().GetGravity()) : Layers::Gravity();
}

// Changes the running world only; the value held by Layers stays as loaded.
void Physics2D::SetGravity(glm::vec2 gravity) {
    PhysicsWorld2D::Get().Box2D().SetGravity(PhysicsWorld2D::ToB2(gravity));
}

bool Physics2D::QueriesHitTriggers() {
    auto& hit = HitTriggersOverride();
    return hit ? *hit : Layers::QueriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool hit) { HitTriggersOverride() = hit; }

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit2D> hits;
    // A direction of zero length cannot be normalised, and the negated comparison also turns away
    // a NaN distance.
    if (glm::length(direction) == 0 || !(distance > 0)) return {};
    // The default distance is infinite, which would give Box2D an end point that is not finite.
    float length = std::min(distance, LongestRay);
    RayQuery query(mask, false, length, hits);
    PhysicsWorld2D::Get().RayCast(query, PhysicsWorld2D::ToB2(origin),
                                  PhysicsWorld2D::ToB2(origin + glm::normalize(direction) * length), mask);
    return hits.empty() ? RaycastHit2D{} : hits[0];
}

void Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit2D>& out) {
    out.clear();
    if (glm::length(direction) == 0 || !(distance > 0)) return;
    float length = std::min(distance, LongestRay);
    RayQuery query(mask, true, length, out);
    PhysicsWorld2D::Get().RayCast(query, PhysicsWorld2D::ToB2(origin),
                                  PhysicsWorld2D::ToB2(origin + glm::normalize(direction) * length), mask);
    SortHits(out);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, LayerMask mask) {
    std::vector<b2Fixture*> fixtures;
    FixtureList list(fixtures);
    // A box without extent finds the candidates whose boxes hold the point; Contains then tests
    // their real outline.
    b2AABB box{PhysicsWorld2D::ToB2(point), PhysicsWorld2D::ToB2(point)};
    PhysicsWorld2D::Get().QueryAABB(list, box, mask);
    for (b2Fixture* fixture : fixtures)
        if (Accepts(fixture, mask) && PhysicsWorld2D::Contains(*fixture, point))
            return PhysicsWorld2D::ColliderOf(fixture);
    return nullptr;
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) {
    std::vector<Collider2D*> out;
    b2CircleShape circle;
    circle.m_p = PhysicsWorld2D::ToB2(center);
    circle.m_radius = radius;
    Overlap(circle, mask, false, out);
    return out.empty() ? nullptr : out[0];
}

void Physics2D::OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask,
                                 std::vector<Collider2D*>& out) {
    b2CircleShape circle;
    circle.m_p = PhysicsWorld2D::ToB2(center);
    circle.m_radius = radius;
    Overlap(circle, mask, true, out);
}

Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angle, LayerMask mask) {
    std::vector<Collider2D*> out;
    Overlap(Box(center, size, angle), mask, false, out);
    return out.empty() ? nullptr : out[0];
}

void Physics2D::BoxCastAll(glm::vec2 center, glm::vec2 size, float angle, glm::vec2 direction, float distance,
                           LayerMask mask, std::vector<RaycastHit2D>& out) {
    out.clear();
    if (glm::length(direction) == 0) return;
    // A negative distance counts as 0, which still reports the colliders that the box starts in.
    glm::vec2 travel = glm::normalize(direction) * std::min(std::max(distance, 0.0f), LongestRay);
    b2PolygonShape box = Box(center, size, angle);
    b2AABB swept = BoundsOf(box);
    b2AABB end = swept;
    end.lowerBound += PhysicsWorld2D::ToB2(travel);
    end.upperBound += PhysicsWorld2D::ToB2(travel);
    // The joined bounds of start and end cover the whole path. A 1x1 box at the origin that
    // travels (5, 0) searches from about (-0.5, -0.5) to (5.5, 0.5). On a diagonal this takes in
    // far more than the path, which the cast below sorts out.
    swept.Combine(end);
    std::vector<b2Fixture*> fixtures;
    FixtureList list(fixtures);
    PhysicsWorld2D::Get().QueryAABB(list, swept, mask);
    b2Transform identity;
    identity.SetIdentity();
    for (b2Fixture* fixture : fixtures) {
        if (!Accepts(fixture, mask)) continue;
        Collider2D* collider = PhysicsWorld2D::ColliderOf(fixture);
        const b2Transform& place = fixture->GetBody()->GetTransform();
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&box, 0, fixture->GetShape(), child, identity, place)) {
                // Already overlapping at the start: there is no moment of impact, so the box's
                // centre stands in for the point and the normal faces back along the travel.
                out.push_back({collider, center, -glm::normalize(direction), 0, 0});
                continue;
            }
            b2ShapeCastInput input;
            // The fixture is shape A and the box shape B, because the cast moves only B.
            input.proxyA.Set(fixture->GetShape(), child);
            input.proxyB.Set(&box, 0);
            input.transformA = place;
            input.transformB = identity;
            input.translationB = PhysicsWorld2D::ToB2(travel);
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input)) continue;
            float length = glm::length(travel);
            // `lambda` is the part of the travel done at impact: 0.3 of a travel of 10 gives
            // distance 3.
            out.push_back({collider, PhysicsWorld2D::ToGlm(output.point),
                           PhysicsWorld2D::ToGlm(output.normal), output.lambda * length, output.lambda});
        }
    }
    SortHits(out);
}

glm::mat4 Physics2D::DrawTransform(const Object& object) {
    glm::mat4 world = object.LocalToWorld();
    for (const Object* o = &object; o; o = o->Parent()) {
        auto* body = o->GetComponent<Rigidbody2D>();
        if (!body) continue;
        // The nearest body settles the matter: if it does not interpolate, bodies higher up are
        // not asked.
        if (!body->Interpolate()) break;
        float alpha = InterpolationAlpha();
        glm::vec2 last = body->InterpolatedPosition(1), drawn = body->InterpolatedPosition(alpha);
        float turn = body->InterpolatedRotation(alpha) - body->InterpolatedRotation(1);
        // Read from right to left: bring the last step's position to the origin, turn by the
        // difference, move to the drawn position. From (10, 0) to (9.5, 0) without a turn,
        // everything under the body shifts by -0.5 in x.
        glm::mat4 shift = glm::translate(glm::mat4(1), glm::vec3(drawn, 0)) *
                          glm::rotate(glm::mat4(1), glm::radians(turn), glm::vec3(0, 0, 1)) *
                          glm::translate(glm::mat4(1), glm::vec3(-last, 0));
        return shift * world;
    }
    return world;
}

float Physics2D::InterpolationAlpha() {
    auto* world = PhysicsWorld2D::Find();
    return world ? world->Alpha() : 0;
}

}  // namespace Engine
