/*
 * Turns collider outlines into Box2D fixtures. `Attach` picks the body, which is the nearest live
 * `Rigidbody2D` on the object or its parents or else a standing body from the world, and
 * `CreateFixtures` asks the subclass for its `Outline`, maps it into that body's frame and builds
 * the fixtures. `Detach` undoes this, and setters that change the geometry go through `Rebuild`,
 * which keeps the body. The fixtures belong to the physics world, so most teardown first looks
 * whether the world still exists.
 */
#include "engine/physics/Collider2D.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {
namespace {

/// Half the width of the core of a capsule; its roundness does the rest.
constexpr float CapsuleCore = 0.005f;
// Polygons smaller than this once placed get no fixture, since Box2D cannot build a hull from a
// degenerate outline. A box of 0.0005 by 0.001 has an area of 5e-7 and is left out.
constexpr float MinimumArea = 1e-6f;

// The six numbers are the image of the x axis, the image of the y axis and the translation. {2, 0,
// 0, 3, 1, 1} takes (1, 1) to (3, 4).
glm::vec2 Apply(const float f[6], glm::vec2 p) {
    return {f[0] * p.x + f[2] * p.y + f[4], f[1] * p.x + f[3] * p.y + f[5]};
}

// The longer of the two axes, so a circle stays a circle under uneven scale: with a scale of (2,
// 3) its radius grows three times.
float ScaleOf(const float f[6]) {
    return std::max(glm::length(glm::vec2(f[0], f[1])), glm::length(glm::vec2(f[2], f[3])));
}

// Shoelace sum: positive for counterclockwise points, negative for clockwise ones, and 0 for an
// empty list.
float SignedArea(const std::vector<glm::vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Positive when b lies to the left of the line from o to a, negative to the right, 0 on it.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex when no two corners turn in opposite directions. Straight corners count for neither side,
// and either winding is accepted.
bool IsConvex(const std::vector<glm::vec2>& points) {
    int sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        float turn = Cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        int s = turn > 0 ? 1 : turn < 0 ? -1 : 0;
        if (s && sign && s != sign) return false;
        if (s) sign = s;
    }
    return true;
}

// Expects a counterclockwise triangle. A point on an edge counts as inside, so a corner touching
// another vertex is not clipped as an ear.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Splits a simple polygon into triangles by clipping ears.
void Triangulate(std::vector<glm::vec2> points, std::vector<ColliderShape>& out) {
    // The ear tests below rely on counterclockwise order, where a positive cross product marks a
    // corner that points outward.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    // Bounds the loop, because a pass that finds no ear leaves the points as they were and would
    // repeat for ever. Five points allow 25 passes and normally need two.
    size_t guard = points.size() * points.size();
    while (points.size() > 3 && guard-- > 0) {
        size_t n = points.size();
        for (size_t i = 0; i < n; ++i) {
            glm::vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
            // A corner that bends inward or runs straight cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool ear = true;
            for (size_t k = 0; k < n && ear; ++k)
                if (k != i && k != (i + 1) % n && k != (i + n - 1) % n && InsideTriangle(points[k], a, b, c))
                    ear = false;
            if (!ear) continue;
            out.push_back({ColliderShape::Kind::Polygon, {}, 0, {a, b, c}});
            // Removing the tip makes a to c an edge of the remaining polygon. The inner loop must
            // stop here, as its indices and `n` no longer fit.
            points.erase(points.begin() + static_cast<long>(i));
            break;
        }
    }
    if (points.size() == 3) out.push_back({ColliderShape::Kind::Polygon, {}, 0, points});
}

}  // namespace

void Collider2D::Describe(Schema<Collider2D>& type) {
    type.Field("_offset", &Collider2D::_offset)
        .Field("_isTrigger", &Collider2D::_isTrigger)
        .Field("_density", &Collider2D::_density)
        .Field("_friction", &Collider2D::_friction)
        .Field("_bounciness", &Collider2D::_bounciness);
}

// Without a world there are no fixtures left to destroy. After `OnDisable` the `Detach` here finds
// nothing attached and changes nothing.
Collider2D::~Collider2D() {
    if (PhysicsWorld2D::Find()) {
        Detach();
        PhysicsWorld2D::Find()->RemoveCollider(*this, false);
    }
}

void Collider2D::OnEnable() {
    // A body enabled just before it on the same activation has taken it already.
    if (!_attachedTo) Attach();
}

void Collider2D::OnDisable() {
    Detach();
    if (auto* world = PhysicsWorld2D::Find()) world->RemoveCollider(*this, true);
}

// Starts at the collider's own object and climbs. A `Rigidbody2D` that has no Box2D body at the
// moment is passed over, so one further up can take the collider.
Rigidbody2D* Collider2D::FindBody() const {
    for (const Object* object = &GetObject(); object; object = object->Parent())
        if (auto* body = object->GetComponent<Rigidbody2D>(); body && body->_body) return body;
    return nullptr;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return static_cast<Rigidbody2D*>(Entity::Resolve(_body));
}

Object& Collider2D::BodyObject() const {
    if (auto* body = AttachedRigidbody()) return body->GetObject();
    return GetObject();
}

// Expects a detached collider: a second call without `Detach` would register it and watch its
// object twice.
void Collider2D::Attach() {
    auto& world = PhysicsWorld2D::Get();
    Rigidbody2D* body = FindBody();
    b2Body* target;
    if (body) {
        target = body->_body;
        // Set before the fixtures are built, because `ComputeFrame` finds the body's object
        // through this handle.
        _body = body->GetHandle();
        _ownBody = false;
        body->_colliders.push_back(GetHandle());
    } else {
        target = world.AcquireStandingBody(GetObject(), _isTrigger);
        _body = {};
        _ownBody = true;
    }
    _attachedTo = target;
    // Looked at again only when its object reports a change of transform or layer.
    _watching = true;
    GetObject().Watch();
    CreateFixtures(*target);
    if (body) body->UpdateMass();
}

// May be called repeatedly, since each step is guarded by state that is cleared at the end.
void Collider2D::Detach() {
    auto* world = PhysicsWorld2D::Find();
    if (!world) {
        // The fixtures went with the world, so the pointers are dropped without being followed.
        _fixtures.clear();
        _shelfProxies.clear();
        _triggerIndex = -1;
    } else if (_attachedTo) {
        // Must come before the body is released, because each fixture is destroyed through its
        // body.
        DestroyFixtures();
        if (_ownBody) {
            world->ReleaseStandingBody(GetObject(), _attachedTo);
        } else if (auto* body = AttachedRigidbody()) {
            std::erase(body->_colliders, GetHandle());
            body->UpdateMass();
        }
    }
    if (_watching) GetObject().Unwatch();
    _watching = false;
    // Cleared only now: the steps above still need the body and its handle.
    _attachedTo = nullptr;
    _body = {};
    _ownBody = false;
}

// Does nothing while detached; the changed value is then picked up by the next `Attach`.
void Collider2D::Rebuild() {
    if (!_attachedTo || !PhysicsWorld2D::Find()) return;
    DestroyFixtures();
    CreateFixtures(*_attachedTo);
    if (auto* body = AttachedRigidbody()) body->UpdateMass();
}

// Computes the map from the collider's own coordinates to those of its body. A Box2D body has a
// position and an angle but no scale, so scale has to be worked into the points.
void Collider2D::ComputeFrame(float frame[6]) const {
    const Object& own = GetObject();
    const Object& bodyObject = BodyObject();
    // On a root object that is its own body, position and rotation are already the body's, and
    // only the scale is left.
    if (&own == &bodyObject && !own.Parent()) {
        glm::vec3 scale = own.LocalScale();
        const float f[6] = {scale.x, 0, 0, scale.y, 0, 0};
        std::copy(f, f + 6, frame);
        return;
    }
    glm::vec3 right = bodyObject.Rotation() * glm::vec3(1, 0, 0);
    float angle = std::atan2(right.y, right.x);
    // Read from the right: first move the body to the origin, then turn back its angle. For a body
    // at (5, 0) turned by 90 degrees, a child at (5, 2) goes to (0, 2) and then to (2, 0).
    glm::mat4 toBody = glm::rotate(glm::mat4(1), -angle, glm::vec3(0, 0, 1)) *
                       glm::translate(glm::mat4(1), -bodyObject.Position());
    glm::mat4 m = toBody * own.LocalToWorld();
    // glm indexes by column first, so this takes the x and y axes and the translation and leaves
    // out depth.
    const float f[6] = {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
    std::copy(f, f + 6, frame);
}

void Collider2D::CreateFixtures(b2Body& body) {
    ComputeFrame(_frame);
    // Remembered because `DestroyFixtures` must take the shelf proxies out of the layer they were
    // added to, even if the object has changed layer since.
    _layer = GetObject().Layer();
    _transformSeen = GetObject().TransformVersion();
    std::vector<ColliderShape> shapes;
    Outline(shapes);
    b2FixtureDef def;
    def.density = _density;
    def.friction = _friction;
    def.restitution = _bounciness;
    def.isSensor = _isTrigger;
    def.filter.categoryBits = static_cast<uint16>(_layer);
    def.filter.maskBits = 0xffff;
    def.userData.pointer = PhysicsWorld2D::Pack(GetHandle());
    float scale = ScaleOf(_frame);
    // Box2D clones the shape, so shapes on the stack are enough.
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        _fixtures.push_back(body.CreateFixture(&def));
    };
    // Points in the object's frame, or already in the body's with `inBodyFrame`.
    auto addPolygon = [&](const std::vector<glm::vec2>& points, float radius, bool inBodyFrame) {
        b2Vec2 vertices[b2_maxPolygonVertices];
        int count = std::min<int>(static_cast<int>(points.size()), b2_maxPolygonVertices);
        std::vector<glm::vec2> placed;
        placed.reserve(size_t(count));
        for (int i = 0; i < count; ++i) placed.push_back(inBodyFrame ? points[i] : Apply(_frame, points[i]));
        // Measured after placing, so a scale of 0 on one axis yields no fixture. The absolute
        // value is needed because a mirroring scale reverses the winding.
        if (std::abs(SignedArea(placed)) < MinimumArea) return;
        for (int i = 0; i < count; ++i) vertices[i] = PhysicsWorld2D::ToB2(placed[i]);
        b2PolygonShape polygon;
        polygon.Set(vertices, count);
        // Without a radius the polygon keeps Box2D's own thin skin.
        if (radius > 0) polygon.m_radius = radius;
        add(polygon);
    };
    for (const ColliderShape& shape : shapes) {
        switch (shape.kind) {
            case ColliderShape::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = PhysicsWorld2D::ToB2(Apply(_frame, shape.center));
                circle.m_radius = shape.radius * scale;
                if (circle.m_radius > 0) add(circle);
                break;
            }
            case ColliderShape::Kind::Polygon:
                addPolygon(shape.points, shape.radius * scale, false);
                break;
            // Built as a thin rectangle with a large polygon radius. For a radius of 0.5 the core
            // reaches 0.005 to each side and the skin adds 0.495, which gives the full half width.
            case ColliderShape::Kind::Capsule: {
                glm::vec2 a = Apply(_frame, shape.points[0]), b = Apply(_frame, shape.points[1]);
                float radius = shape.radius * scale;
                glm::vec2 along = b - a;
                // Under 0.02 in length the core is too short for a sound rectangle, and
                // normalizing a zero length would fail, so a circle at the middle stands in.
                if (glm::length(along) < 4 * CapsuleCore) {
                    b2CircleShape circle;
                    circle.m_p = PhysicsWorld2D::ToB2((a + b) * 0.5f);
                    circle.m_radius = radius;
                    if (radius > 0) add(circle);
                    break;
                }
                glm::vec2 side = glm::normalize(glm::vec2(-along.y, along.x)) * CapsuleCore;
                addPolygon({a - side, b - side, b + side, a + side},
                           std::max(radius - CapsuleCore, CapsuleCore), true);
                break;
            }
            case ColliderShape::Kind::Chain: {
                size_t count = shape.points.size();
                size_t segments = shape.loop ? count : count - 1;
                // Three points give two segments when open and three when looped, the last one
                // leading back to the first. With no points `count - 1` wraps round, so `count >=
                // 2` is tested first.
                for (size_t i = 0; count >= 2 && i < segments; ++i) {
                    glm::vec2 a = Apply(_frame, shape.points[i]),
                              b = Apply(_frame, shape.points[(i + 1) % count]);
                    // Box2D does not accept edges this short.
                    if (glm::distance(a, b) <= b2_linearSlop) continue;
                    b2EdgeShape edge;
                    edge.SetTwoSided(PhysicsWorld2D::ToB2(a), PhysicsWorld2D::ToB2(b));
                    add(edge);
                }
                break;
            }
        }
    }
    auto& world = PhysicsWorld2D::Get();
    // A body on the shelf gets one proxy for each fixture; triggers on other bodies are registered
    // with the world instead.
    if (world.OnShelf(body))
        for (b2Fixture* fixture : _fixtures) _shelfProxies.push_back(world.AddShelfProxy(*fixture, _layer));
    else if (_isTrigger && !_fixtures.empty())
        world.AddTrigger(*this);
    if (body.GetType() != b2_dynamicBody) world.MarkMoved(*this);
    if (auto* rigidbody = AttachedRigidbody()) rigidbody->NoteLayers();
}

// Proxies are removed while their fixtures still exist. `_layer` still holds the layer from the
// last `CreateFixtures`.
void Collider2D::DestroyFixtures() {
    if (auto* world = PhysicsWorld2D::Find()) {
        for (int proxy : _shelfProxies) world->RemoveShelfProxy(_layer, proxy);
        world->RemoveTrigger(*this);
    }
    _shelfProxies.clear();
    for (b2Fixture* fixture : _fixtures) fixture->GetBody()->DestroyFixture(fixture);
    _fixtures.clear();
}

void Collider2D::SetOffset(glm::vec2 offset) {
    _offset = offset;
    Rebuild();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    // Stored before attaching again, because `Attach` chooses the standing body by this flag,
    // while `Detach` releases the old one through `_attachedTo`.
    _isTrigger = trigger;
    if (_ownBody && PhysicsWorld2D::Find()) {
        // A standing trigger lies on the shelf, a standing solid collider in the simulation.
        Detach();
        Attach();
        return;
    }
    Rebuild();
}

// Changed in place, without a rebuild. Box2D keeps the old mixed value for contacts that already
// exist.
void Collider2D::SetFriction(float friction) {
    _friction = friction;
    for (b2Fixture* fixture : _fixtures) fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    for (b2Fixture* fixture : _fixtures) fixture->SetRestitution(bounciness);
}

// The world-space box around the fixtures as a corner and a size, empty while there are none. The
// first box is copied, not combined, because a fresh `b2AABB` holds no defined values.
Rect Collider2D::Bounds() const {
    bool any = false;
    b2AABB bounds;
    for (b2Fixture* fixture : _fixtures)
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            if (any)
                bounds.Combine(box);
            else
                bounds = box;
            any = true;
        }
    if (!any) return {};
    return {PhysicsWorld2D::ToGlm(bounds.lowerBound),
            PhysicsWorld2D::ToGlm(bounds.upperBound - bounds.lowerBound)};
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    for (b2Fixture* fixture : _fixtures)
        if (PhysicsWorld2D::Contains(*fixture, point)) return true;
    return false;
}

Object& Collision2D::GetObject() const { return collider->GetObject(); }

// ---- Shapes ------------------------------------------------------------------------------------

void BoxCollider2D::Describe(Schema<BoxCollider2D>& type) {
    type.Base<Collider2D>()
        .Field("_size", &BoxCollider2D::_size)
        .Field("_edgeRadius", &BoxCollider2D::_edgeRadius);
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    _size = size;
    Rebuild();
}

// Corners run counterclockwise in the object's own frame. The edge radius lies outside the size:
// at a scale of 1, a 2 by 1 box with radius 0.1 covers 2.2 by 1.2.
void BoxCollider2D::Outline(std::vector<ColliderShape>& out) const {
    glm::vec2 half = _size * 0.5f, c = Offset();
    out.push_back({ColliderShape::Kind::Polygon,
                   {},
                   _edgeRadius,
                   {c + glm::vec2(-half.x, -half.y), c + glm::vec2(half.x, -half.y),
                    c + glm::vec2(half.x, half.y), c + glm::vec2(-half.x, half.y)}});
}

void CircleCollider2D::Describe(Schema<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("_radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    Rebuild();
}

void CircleCollider2D::Outline(std::vector<ColliderShape>& out) const {
    out.push_back({ColliderShape::Kind::Circle, Offset(), _radius, {}});
}

void CapsuleCollider2D::Describe(Schema<CapsuleCollider2D>& type) {
    type.Base<Collider2D>()
        .Field("_size", &CapsuleCollider2D::_size)
        .Field("_direction", &CapsuleCollider2D::_direction);
}

void CapsuleCollider2D::SetSize(glm::vec2 size) {
    _size = size;
    Rebuild();
}

// A vertical size of (1, 2) gives a radius of 0.5 and end points 0.5 above and below the middle.
// For (2, 1) the reach is held at 0, both points coincide and `CreateFixtures` makes a circle.
void CapsuleCollider2D::Outline(std::vector<ColliderShape>& out) const {
    bool vertical = _direction == CapsuleDirection2D::Vertical;
    float radius = (vertical ? _size.x : _size.y) * 0.5f;
    float reach = std::max((vertical ? _size.y : _size.x) * 0.5f - radius, 0.0f);
    glm::vec2 axis = vertical ? glm::vec2(0, reach) : glm::vec2(reach, 0);
    out.push_back({ColliderShape::Kind::Capsule, Offset(), radius, {Offset() - axis, Offset() + axis}});
}

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("_points", &PolygonCollider2D::_points);
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    _points = std::move(points);
    Rebuild();
}

void PolygonCollider2D::Outline(std::vector<ColliderShape>& out) const {
    // Fewer than three points describe no area, so the collider stays attached without fixtures.
    if (_points.size() < 3) return;
    std::vector<glm::vec2> points;
    points.reserve(_points.size());
    for (glm::vec2 p : _points) points.push_back(p + Offset());
    // A convex outline within Box2D's vertex limit stays one polygon; any other is cut into
    // triangles, even a convex one with too many corners.
    if (points.size() <= size_t(b2_maxPolygonVertices) && IsConvex(points))
        out.push_back({ColliderShape::Kind::Polygon, {}, 0, points});
    else
        Triangulate(points, out);
}

void EdgeCollider2D::Describe(Schema<EdgeCollider2D>& type) {
    type.Base<Collider2D>().Field("_points", &EdgeCollider2D::_points);
}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    _points = std::move(points);
    Rebuild();
}

// With fewer than two points the chain has no segment, and `CreateFixtures` adds nothing.
void EdgeCollider2D::Outline(std::vector<ColliderShape>& out) const {
    std::vector<glm::vec2> points;
    points.reserve(_points.size());
    for (glm::vec2 p : _points) points.push_back(p + Offset());
    out.push_back({ColliderShape::Kind::Chain, {}, 0, points});
}

}  // namespace Engine
