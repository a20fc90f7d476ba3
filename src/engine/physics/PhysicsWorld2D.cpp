/*
 * Steps a Box2D world beside the scene graph and turns its contacts into callbacks on components.
 * Bodies and solid standing colliders live in the simulation; standing triggers lie on the shelf,
 * a second world used only to hold them and searched through one box tree per layer. Each step
 * takes in scene changes, simulates, writes poses back, gathers the pairs that touch, compares
 * them with those of the step before and sends exits, then enters. Pair lists hold handles rather
 * than pointers, because a callback may destroy either collider.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <bit>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Layers.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Does not own the world: Get sets it, the destructor clears it, and the frame hooks hold the
// object itself.
PhysicsWorld2D* current = nullptr;

// The heading of the turned x axis in the xy plane, in radians. A quarter turn about z sends (1,
// 0) to (0, 1), and atan2(1, 0) is pi/2.
float AngleOf(glm::quat rotation) {
    glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

// The cast is unchecked, so T must be the type the handle was made from. Callers test the result
// for null, as the entity may be gone.
template <class T>
T* Resolve(Handle handle) {
    return static_cast<T*>(Entity::Resolve(handle));
}

/// How many bodies ahead the step loops ask for the memory they are about to touch: each body
/// lies in its own allocation, and waiting for it one at a time is most of what they cost.
constexpr size_t PrefetchAhead = 8;

}  // namespace

/// Contacts, solid or trigger, only between layers that meet.
class PhysicsWorld2D::Filter : public b2ContactFilter {
public:
    // `categoryBits` holds the layer's number here, not a bit, which is how 32 layers fit a 16-bit
    // field. Overriding this replaces Box2D's own rule of masks and groups.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Layers::Collide(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits);
    }
};

/// Box2D's begin and end of touch for solid contacts; triggers are tested after the step.
class PhysicsWorld2D::Listener : public b2ContactListener {
public:
    // Made while the physics world is still being constructed, so it may only keep the reference.
    explicit Listener(PhysicsWorld2D& world) : _world(world) {}
    // Box2D calls these in the middle of a step, when its world is locked, and also when fixtures
    // are destroyed. They only count; components hear of it in Dispatch.
    void BeginContact(b2Contact* contact) override { _world.CountContact(contact, 1); }
    void EndContact(b2Contact* contact) override { _world.CountContact(contact, -1); }

private:
    PhysicsWorld2D& _world;
};

namespace {

bool IsDynamic(const b2Body& body) { return body.GetType() == b2_dynamicBody; }

bool Overlap(const b2Fixture& a, int childA, const b2Fixture& b, int childB) {
    return b2TestOverlap(a.GetShape(), childA, b.GetShape(), childB, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

}  // namespace

/// Gathers the trigger pairs of one fixture of a collider without a dynamic body with the
/// fixtures of other such colliders that it overlaps.
class PhysicsWorld2D::StandingQuery {
public:
    StandingQuery(PhysicsWorld2D& world, Collider2D& collider, b2Fixture& fixture, int child)
        : _world(world), _collider(collider), _fixture(fixture), _child(child) {}

    // Called by the broadphase of the simulation, whose proxies carry a b2FixtureProxy; shelf
    // trees carry the fixture itself and go straight to Consider.
    bool QueryCallback(int32 proxyId) {
        auto& broadPhase = _world._world->GetContactManager().m_broadPhase;
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        return Consider(*proxy->fixture, proxy->childIndex);
    }

    // Returns true on every path, as all partners are wanted and false would end the search. The
    // cheap tests come before the exact overlap.
    bool Consider(b2Fixture& other, int otherChild) {
        b2Body* body = other.GetBody();
        // Box2D makes no contact between two bodies of which neither is dynamic, hence this
        // search. Pairs with a dynamic body come from its contacts or from FindShelfPairs and
        // would be found twice.
        if (body == _fixture.GetBody() || IsDynamic(*body)) return true;
        // Two solid colliders that stand make no pair; at least one must be a trigger.
        if (!_collider._isTrigger && !other.IsSensor()) return true;
        Collider2D* collider = ColliderOf(&other);
        if (!collider || collider == &_collider) return true;
        if (!Layers::Collide(_collider._layer, collider->_layer)) return true;
        if (!Overlap(_fixture, _child, other, otherChild)) return true;
        _world._standingPairs.push_back(MakePair(_collider, *collider, TriggerPair));
        return true;
    }

private:
    PhysicsWorld2D& _world;
    Collider2D& _collider;
    b2Fixture& _fixture;
    int _child;
};

// Calls `visit` for shelf fixtures whose box meets `box`, layer by layer. Once `visit` returns
// false the remaining layers are skipped too, and the result is false.
template <class F>
bool PhysicsWorld2D::VisitShelf(uint32_t mask, const b2AABB& box, F&& visit) {
    // Layers without proxies are dropped first: their tree may not have been created.
    mask &= _shelfLayers;
    while (mask) {
        int layer = std::countr_zero(mask);
        // Clears the lowest set bit: 0b1010 visits layer 1, becomes 0b1000, then visits layer 3.
        mask &= mask - 1;
        const b2DynamicTree& tree = *_shelfTrees[size_t(layer)];
        struct Visitor {
            const b2DynamicTree& tree;
            F& visit;
            bool stopped = false;
            bool QueryCallback(int32 proxy) {
                if (visit(*static_cast<b2Fixture*>(tree.GetUserData(proxy)))) return true;
                stopped = true;
                return false;
            }
        } visitor{tree, visit};
        tree.Query(&visitor, box);
        if (visitor.stopped) return false;
    }
    return true;
}

PhysicsWorld2D::PhysicsWorld2D()
    : _filter(std::make_unique<Filter>()),
      _listener(std::make_unique<Listener>(*this)),
      _world(std::make_unique<b2World>(ToB2(Layers::Gravity()))),
      _shelf(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // Box2D stores plain pointers to both; the members keep them alive.
    _world->SetContactFilter(_filter.get());
    _world->SetContactListener(_listener.get());
    // Collision is discrete, as a body's default: nothing here moves far enough in a step to pass
    // through a wall, and the time-of-impact pass would cost a horde more than its whole solve.
    _world->SetContinuousPhysics(false);
    // The hook is a static function that looks up `current`, so it does nothing while there is no
    // world.
    Object::SetChangeHook(&PhysicsWorld2D::TakeChange);
}

// After this Find returns null and TakeChange ignores reports.
PhysicsWorld2D::~PhysicsWorld2D() {
    if (current == this) current = nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    if (current) return *current;
    // The frame hooks own the world, so that it ends with the scene graph that steps it.
    auto world = std::make_shared<PhysicsWorld2D>();
    current = world.get();
    auto& phases = World::Get().Phases();
    // Frame time is added here and each step takes its length off again; what remains is how far
    // drawing is past the last step.
    phases.input.push_back([world] { world->_accumulator += Time::DeltaTime(); });
    phases.physics.push_back([world](float dt) { world->Step(dt); });
    return *current;
}

PhysicsWorld2D* PhysicsWorld2D::Find() { return current; }

// The user data holds a packed handle, not an address, so a fixture whose collider is gone yields
// null instead of a dangling pointer.
Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
    return Resolve<Collider2D>(Unpack(const_cast<b2Fixture*>(fixture)->GetUserData().pointer));
}

// A circle of radius 0 is tested for overlap instead of asking the shape for the point, because
// the overlap test counts a shape's radius: a point in the rounding of a polygon is inside.
bool PhysicsWorld2D::Contains(const b2Fixture& fixture, glm::vec2 point) {
    b2CircleShape dot;
    dot.m_p = ToB2(point);
    dot.m_radius = 0;
    b2Transform identity;
    identity.SetIdentity();
    const b2Shape* shape = fixture.GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child)
        if (b2TestOverlap(shape, child, &dot, 0, fixture.GetBody()->GetTransform(), identity)) return true;
    return false;
}

// Covers child 0 only, at the body's present pose.
b2AABB PhysicsWorld2D::BoxOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

// The simulation is searched first, then the shelf. The mask limits only the shelf; the callback
// must check layers for fixtures of the simulation.
void PhysicsWorld2D::QueryAABB(b2QueryCallback& callback, const b2AABB& box, LayerMask mask) {
    struct Stopper : b2QueryCallback {
        explicit Stopper(b2QueryCallback& inner) : inner(inner) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // Box2D does not tell whether a query was cut short, so the wrapper remembers it.
            // Otherwise a callback content with one result would be called again for the shelf.
            if (inner.ReportFixture(fixture)) return true;
            stopped = true;
            return false;
        }
        b2QueryCallback& inner;
        bool stopped = false;
    } stopper(callback);
    _world->QueryAABB(&stopper, box);
    if (stopper.stopped) return;
    VisitShelf(mask.value, box, [&](b2Fixture& fixture) { return callback.ReportFixture(&fixture); });
}

void PhysicsWorld2D::RayCast(b2RayCastCallback& callback, b2Vec2 from, b2Vec2 to, LayerMask mask) {
    // The simulation first; the shelf then sees the ray as far as it still reaches.
    struct Clipper : b2RayCastCallback {
        explicit Clipper(b2RayCastCallback& inner) : inner(inner) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            float clip = inner.ReportFixture(fixture, point, normal, fraction);
            // A negative answer means the fixture was ignored and leaves the reach alone; 1 leaves
            // it whole; a fraction shortens it for all that follows.
            if (clip >= 0) reach = std::min(reach, clip);
            return clip;
        }
        b2RayCastCallback& inner;
        float reach = 1;
    } clipper(callback);
    _world->RayCast(&clipper, from, to);
    uint32_t layers = mask.value & _shelfLayers;
    while (layers && clipper.reach > 0) {
        int layer = std::countr_zero(layers);
        layers &= layers - 1;
        const b2DynamicTree& tree = *_shelfTrees[size_t(layer)];
        struct Ray {
            const b2DynamicTree& tree;
            Clipper& clipper;
            float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
                auto* fixture = static_cast<b2Fixture*>(tree.GetUserData(proxy));
                b2RayCastOutput output;
                // A miss: the ray goes on at its present length.
                if (!fixture->RayCast(&output, input, 0)) return input.maxFraction;
                // With p1 (0, 0), p2 (10, 0) and fraction 0.3 the point is (3, 0). Fractions count
                // along the whole ray, not the clipped part, so they compare with those of the
                // simulation.
                b2Vec2 point = (1.0f - output.fraction) * input.p1 + output.fraction * input.p2;
                return clipper.ReportFixture(fixture, point, output.normal, output.fraction);
            }
        } ray{tree, clipper};
        b2RayCastInput input;
        input.p1 = from;
        input.p2 = to;
        // Each tree starts with what nearer hits have left of the ray.
        input.maxFraction = clipper.reach;
        tree.RayCast(&ray, input);
    }
}

// The tree stores the fixture's address, so the proxy must be removed before the fixture is
// destroyed. The returned number is valid only in the tree of this layer.
int PhysicsWorld2D::AddShelfProxy(b2Fixture& fixture, int layer) {
    auto& tree = _shelfTrees[size_t(layer)];
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    ++_shelfCounts[size_t(layer)];
    _shelfLayers |= 1u << layer;
    return tree->CreateProxy(BoxOf(fixture), &fixture);
}

void PhysicsWorld2D::RemoveShelfProxy(int layer, int proxy) {
    _shelfTrees[size_t(layer)]->DestroyProxy(proxy);
    // The emptied tree stays for later use; clearing the bit is what makes searches pass over it.
    if (--_shelfCounts[size_t(layer)] == 0) _shelfLayers &= ~(1u << layer);
}

// Setting the transform of a shelved body does not touch the shelf's trees, so its boxes are moved
// here. Entry i of `_shelfProxies` belongs to entry i of `_fixtures`.
void PhysicsWorld2D::MoveShelved(b2Body& body) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider) continue;
        for (size_t i = 0; i < collider->_fixtures.size(); ++i)
            if (collider->_fixtures[i] == fixture && i < collider->_shelfProxies.size())
                _shelfTrees[size_t(collider->_layer)]->MoveProxy(collider->_shelfProxies[i], BoxOf(*fixture),
                                                                 b2Vec2(0, 0));
    }
}

// With 0.005 s left over and steps of 0.02 s this is 0.25. Between the input phase and the steps
// the sum may exceed one step, hence the clamp.
float PhysicsWorld2D::Alpha() const { return std::clamp(_accumulator / Time::FixedDeltaTime, 0.0f, 1.0f); }

// `_index` leads from the component to its state and must follow every move in the list. The state
// holds plain pointers, so RemoveBody has to run before the body or the object goes. Adding may
// relocate the list, so no reference to a state should be held across it.
void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
    body._index = static_cast<int>(_states.size());
    BodyState& state = _states.emplace_back();
    state.body = body._body;
    state.object = &body.GetObject();
    state.rigidbody = &body;
    state.drag = body._body->GetLinearDamping();
    state.gravityScale = body._body->GetGravityScale();
}

// Reuses a spare body if there is one. Since that body has had another life, each property has to
// be set again; a newly used field of the definition needs its line here too.
b2Body* PhysicsWorld2D::MakeBody(const b2BodyDef& def) {
    if (_spareBodies.empty()) return _world->CreateBody(&def);
    b2Body* body = _spareBodies.back();
    _spareBodies.pop_back();
    // A change of type is what clears the forces that it was given before it went.
    body->SetType(def.type == b2_staticBody ? b2_kinematicBody : b2_staticBody);
    body->SetType(def.type);
    body->SetFixedRotation(def.fixedRotation);  // stops its spin: before the velocities
    body->SetBullet(def.bullet);
    body->SetSleepingAllowed(def.allowSleep);
    body->SetLinearDamping(def.linearDamping);
    body->SetAngularDamping(def.angularDamping);
    body->SetGravityScale(def.gravityScale);
    body->SetTransform(def.position, def.angle);
    body->SetLinearVelocity(def.linearVelocity);
    body->SetAngularVelocity(def.angularVelocity);
    // Comes after the velocities, because setting one that is not zero wakes the body.
    body->SetAwake(def.awake);
    body->GetUserData() = def.userData;
    body->SetEnabled(def.enabled);
    return body;
}

// A body is kept only when its fixtures are already gone; otherwise it is destroyed together with
// them.
void PhysicsWorld2D::FreeBody(b2Body* body) {
    // Enough for the deaths and births of a few frames; a scene that empties lets the rest go.
    constexpr size_t MaxSpareBodies = 256;
    if (body->GetFixtureList() || _spareBodies.size() >= MaxSpareBodies) {
        _world->DestroyBody(body);
        return;
    }
    // A disabled body stays out of the simulation while it waits; MakeBody enables it again as its
    // definition says.
    body->SetEnabled(false);
    body->GetUserData() = b2BodyUserData();
    _spareBodies.push_back(body);
}

// The last state fills the gap. Removing index 0 of 3 puts state 2 in slot 0 and sets its
// rigidbody's `_index` to 0; removing the last one moves nothing. A second call does nothing.
void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
    if (body._index < 0) return;
    size_t index = body._index;
    _states[index] = _states.back();
    _states.pop_back();
    if (index < _states.size()) _states[index].rigidbody->_index = static_cast<int>(index);
    body._index = -1;
}

b2Body* PhysicsWorld2D::MakeStandingBody(b2World& world, const Standing& standing) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(glm::vec2(standing.position));
    def.angle = AngleOf(standing.rotation);
    // A shelved body takes no part in any broadphase: its boxes live in the shelf's trees.
    def.enabled = &world != _shelf.get();
    return world.CreateBody(&def);
}

// All standing colliders of an object share one body in the simulation and, for triggers, one on
// the shelf. Each call counts a user and needs one ReleaseStandingBody in return.
b2Body* PhysicsWorld2D::AcquireStandingBody(Object& object, bool trigger) {
    Standing& standing = _standing[object.GetHandle().index];
    // The pose is read only for a new entry. A second body is made at the stored pose, so that
    // both agree until FollowStanding moves them together.
    if (!standing.body && !standing.shelved) {
        standing.object = object.GetHandle();
        standing.position = object.Position();
        standing.rotation = object.Rotation();
        standing.version = object.TransformVersion();
    }
    b2Body*& body = trigger ? standing.shelved : standing.body;
    if (!body) body = MakeStandingBody(trigger ? *_shelf : *_world, standing);
    ++(trigger ? standing.shelvedUsers : standing.users);
    return body;
}

void PhysicsWorld2D::ReleaseStandingBody(Object& object, const b2Body* body) {
    auto it = _standing.find(object.GetHandle().index);
    if (it == _standing.end()) return;
    Standing& standing = it->second;
    // The count goes down only for the body that matches, as && skips the decrement otherwise.
    if (body == standing.body && --standing.users == 0) {
        _world->DestroyBody(standing.body);
        standing.body = nullptr;
    } else if (body == standing.shelved && --standing.shelvedUsers == 0) {
        _shelf->DestroyBody(standing.shelved);
        standing.shelved = nullptr;
    }
    // The next acquire then reads the object's pose afresh.
    if (!standing.body && !standing.shelved) _standing.erase(it);
}

void PhysicsWorld2D::AddTrigger(Collider2D& collider) {
    if (collider._triggerIndex >= 0) return;
    collider._triggerIndex = static_cast<int>(_triggers.size());
    _triggers.push_back(collider.GetHandle());
}

// Fills the gap with the last trigger, as RemoveBody does. That trigger may no longer resolve, in
// which case there is no index to correct.
void PhysicsWorld2D::RemoveTrigger(Collider2D& collider) {
    if (collider._triggerIndex < 0) return;
    size_t index = collider._triggerIndex;
    _triggers[index] = _triggers.back();
    _triggers.pop_back();
    if (index < _triggers.size())
        if (auto* moved = Resolve<Collider2D>(_triggers[index]))
            moved->_triggerIndex = static_cast<int>(index);
    collider._triggerIndex = -1;
}

// Takes a collider out of every pair list and, when asked, sends the exits it still owes. The
// lists are cleared first and callbacks run last, so whatever a callback does finds no trace of
// the collider here.
void PhysicsWorld2D::RemoveCollider(Collider2D& collider, bool notify) {
    Handle self = collider.GetHandle();
    auto involves = [&](const Pair& pair) { return pair.a == self || pair.b == self; };
    std::erase_if(_standingPairs, involves);
    std::vector<Pair> ended;
    // Only pairs of which at least one side was told of the enter are owed an exit.
    for (const Pair& pair : _pairs)
        if (involves(pair) && (pair.enteredA || pair.enteredB)) ended.push_back(pair);
    std::erase_if(_pairs, involves);
    // Its fixtures are gone, and with them every touch it had: the solid pairs it still has are
    // among those whose touch ended since the last step.
    for (const Pair& changed : _touchChanged) {
        if (!involves(changed)) continue;
        auto it = _touches.find(changed.key);
        // Keys hold handle indices alone, which a later entity may use again, so the handles are
        // compared too. A touch with contacts left is still going on.
        if (it == _touches.end() || it->second.contacts > 0 || it->second.pair.a != changed.a ||
            it->second.pair.b != changed.b)
            continue;
        const Pair& pair = it->second.pair;
        if (it->second.recorded && (pair.enteredA || pair.enteredB)) ended.push_back(pair);
        _touches.erase(it);
    }
    // During Dispatch, ended pairs have already left the lists and wait in `_exits`. They are sent
    // now, while the collider can still be resolved, and marked so that Dispatch passes over them.
    if (_dispatching)
        for (Pending& pending : _exits)
            if (!pending.done && involves(pending.pair)) {
                pending.done = true;
                ended.push_back(pending.pair);
            }
    if (!notify) return;
    for (const Pair& pair : ended) {
        Deliver(pair, true, false, -1);
        Deliver(pair, false, false, -1);
    }
}

// Queues the collider for FindStandingPairs; the flag keeps it from being listed twice in one
// step.
void PhysicsWorld2D::MarkMoved(Collider2D& collider) {
    if (collider._moved) return;
    collider._moved = true;
    _movedColliders.push_back(collider.GetHandle());
}

void PhysicsWorld2D::MarkMoved(b2Body& body) {
    // Pairs of dynamic bodies are looked for anew in each step and need no mark.
    if (IsDynamic(body)) return;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (Collider2D* collider = ColliderOf(fixture)) MarkMoved(*collider);
}

// Visits the simulation alone; Box2D then puts its contacts to the filter again. Searches of the
// shelf ask Layers each time.
void PhysicsWorld2D::Refilter() {
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
}

// The order matters: poses must be written back before pairs are sought, and all pair lists must
// be settled before Dispatch, whose callbacks may change anything.
void PhysicsWorld2D::Step(float dt) {
    _dt = dt;
    _accumulator = std::max(0.0f, _accumulator - dt);
    SyncBeforeStep(dt);
    _world->Step(dt, VelocityIterations, PositionIterations);
    SyncAfterStep();
    _exits.clear();
    _enters.clear();
    // Cleared along with `_enters`, whose entries hold indices into it.
    _contactData.clear();
    ResolveTouches();
    FindPairs();
    Merge();
    Dispatch();
}

void PhysicsWorld2D::SyncBeforeStep(float dt) {
    // Objects that reported a change of transform or layer since the last step: bodies moved by
    // hand jump there, standing colliders follow, and colliders are framed again. Nothing else
    // is read from the scene graph; the world's own write-back after a step is not reported.
    std::swap(_changed, _changing);
    // Changes reported while the loop below runs go into the emptied list and wait for the next
    // step, so the list being walked does not grow.
    _changed.clear();
    for (Handle handle : _changing) {
        auto* object = Resolve<Object>(handle);
        if (!object) continue;
        object->ClearReported();
        uint32_t version = object->TransformVersion();  // also lets the next change report
        // The map is keyed by handle index, so the whole handle is compared in case another object
        // has taken the index.
        if (auto it = _standing.find(handle.index); it != _standing.end() && it->second.object == handle)
            FollowStanding(it->second, *object, version);
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            if (auto* rb = dynamic_cast<Rigidbody2D*>(&component); rb && rb->_body)
                FollowHand(*rb, *object);
            else if (auto* collider = dynamic_cast<Collider2D*>(&component); collider && collider->_watching)
                SyncCollider(*collider);
        }
    }
    _changing.clear();

    b2Vec2 gravity = _world->GetGravity();
    for (size_t i = 0; i < _states.size(); ++i) {
        PrefetchBodies(i, false);
        BodyState& state = _states[i];
        b2Body* body = state.body;
        bool dynamic = body->GetType() == b2_dynamicBody;
        if (state.movePending) {
            glm::vec2 target = state.moveTarget;
            state.movePending = false;
            // A static body has no velocity to travel with, so it jumps.
            if (body->GetType() == b2_staticBody) {
                body->SetTransform(ToB2(target), body->GetAngle());
                MarkMoved(*body);
            } else {
                // Travel there in one step: undo what the step adds (gravity) and takes (drag).
                glm::vec2 velocity = (target - ToGlm(body->GetPosition())) / dt;
                // In a step Box2D makes (v + dt * gravity) / (1 + dt * drag) of a velocity v; this
                // is the same formula solved for v. For a target 1 away with dt 0.02 and drag 0.5,
                // 50 becomes 50.5, less the gravity term.
                if (dynamic)
                    velocity = velocity * (1 + dt * state.drag) - dt * state.gravityScale * ToGlm(gravity);
                // The body's own velocity is set aside and given back in SyncAfterStep, so a move
                // does not leave the body flying on. One already held is not overwritten.
                if (!state.moved) state.heldVelocity = ToGlm(body->GetLinearVelocity());
                state.moved = true;
                body->SetLinearVelocity(ToB2(velocity));
                body->SetAwake(true);
            }
        }
        if (state.turnPending) {
            float target = glm::radians(state.turnTarget);
            state.turnPending = false;
            if (body->GetType() == b2_staticBody) {
                body->SetTransform(body->GetPosition(), target);
                MarkMoved(*body);
            } else {
                float spin = (target - body->GetAngle()) / dt;
                // Only damping has to be made up for, as gravity does not turn a body.
                if (dynamic) spin *= 1 + dt * body->GetAngularDamping();
                if (!state.turned) state.heldAngular = body->GetAngularVelocity();
                state.turned = true;
                body->SetAngularVelocity(spin);
                body->SetAwake(true);
            }
        }
        // Taken before the solver changes it; Deliver computes the relative velocity of a
        // collision from this.
        state.stepVelocity = ToGlm(body->GetLinearVelocity());
    }
}

void PhysicsWorld2D::PrefetchBodies(size_t index, bool objects) const {
    // A body's type, flags, pose and velocity lie in its first 76 bytes; writing an object's
    // pose touches its leading bytes (and its children only when they need the visit).
    constexpr size_t bodyBytes = 76;
    // The last eight bodies have nothing ahead of them to ask for.
    if (index + PrefetchAhead >= _states.size()) return;
    const BodyState& next = _states[index + PrefetchAhead];
    Prefetch::Range(next.body, bodyBytes);
    if (objects) Prefetch::Range(next.object, Object::HotBytes);
}

// Tells a move by hand from the world's own write-back by exact comparison with the pose last
// written. A change of z alone does not count.
void PhysicsWorld2D::FollowHand(Rigidbody2D& rb, Object& object) {
    glm::vec3 position = object.Position();
    glm::quat rotation = object.Rotation();
    BodyState& state = StateOf(rb);
    if (glm::vec2(position) == state.position && rotation == rb._writtenRotation) return;
    // Moved by hand since the last step: the body jumps there, with nothing to blend across.
    b2Body* body = rb._body;
    float angle = AngleOf(rotation);
    body->SetTransform(ToB2(glm::vec2(position)), angle);
    MarkMoved(*body);
    // Giving both poses the same value leaves interpolation nothing to blend. The state keeps
    // degrees, Box2D radians.
    state.position = state.previousPosition = position;
    state.angle = state.previousAngle = glm::degrees(angle);
    rb._writtenRotation = rotation;
    // A held sleeper stays asleep, and its new place becomes the one that SyncAfterStep returns it
    // to.
    if (rb._sleepHeld) {
        rb._sleepPosition = position;
        rb._sleepAngle = angle;
    } else if (body->GetType() != b2_staticBody) {
        body->SetAwake(true);
    }
}

// The version is a quick way out; the pose is compared as well, because the version can change
// while the pose does not.
void PhysicsWorld2D::FollowStanding(Standing& standing, Object& object, uint32_t version) {
    if (version == standing.version) return;
    standing.version = version;
    glm::vec3 position = object.Position();
    glm::quat rotation = object.Rotation();
    if (position == standing.position && rotation == standing.rotation) return;
    standing.position = position;
    standing.rotation = rotation;
    float angle = AngleOf(rotation);
    if (standing.body) {
        standing.body->SetTransform(ToB2(glm::vec2(position)), angle);
        MarkMoved(*standing.body);
    }
    if (standing.shelved) {
        standing.shelved->SetTransform(ToB2(glm::vec2(position)), angle);
        // In the simulation SetTransform updates the broadphase itself; on the shelf the boxes
        // must be moved separately.
        MoveShelved(*standing.shelved);
        MarkMoved(*standing.shelved);
    }
}

// Queues the object's handle for the next SyncBeforeStep. False tells the caller that the change
// was not taken.
bool PhysicsWorld2D::TakeChange(Object& object) {
    // The pose a step wrote is the body's own: no news for the next step.
    if (!current || &object == current->_writing) return false;
    current->_changed.push_back(object.GetHandle());
    return true;
}

// Brings a collider in line with its object in the order body, layer, frame. A change of body or
// of shelf layer builds its fixtures anew, so nothing is left to do after it.
void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
    if (collider._fixtures.empty()) return;
    Object& own = collider.GetObject();
    auto* attached = collider.AttachedRigidbody();
    // A root collider on its own body (or standing) is framed by its scale alone; any other
    // depends on the hierarchy, looked at again only when it has moved.
    bool root = !own.Parent() && (!attached || &attached->GetObject() == &own);
    if (!root) {
        uint32_t version = own.TransformVersion();
        // Neither the transform nor the layer has changed since the last look.
        if (version == collider._transformSeen && own.Layer() == collider._layer) return;
        collider._transformSeen = version;
    }
    // A child may have moved to another parent: it then moves with the body it is under now.
    bool moved = attached ? &attached->GetObject() != &own && !own.IsDescendantOf(attached->GetObject())
                          : own.Parent() && collider.FindBody();
    if (moved) {
        collider.Detach();
        collider.Attach();
        return;
    }
    int layer = collider.GetObject().Layer();
    if (layer != collider._layer && OnShelf(*collider._attachedTo)) {
        collider.Rebuild();  // its boxes go to the tree of the new layer
        return;
    }
    if (layer != collider._layer) {
        collider._layer = layer;
        // Outside the shelf a new layer only needs a new filter, so the fixtures stay. Setting the
        // filter also makes Box2D judge their contacts again.
        for (b2Fixture* fixture : collider._fixtures) {
            b2Filter filter = fixture->GetFilterData();
            filter.categoryBits = static_cast<uint16>(layer);
            fixture->SetFilterData(filter);
        }
        if (attached) attached->NoteLayers();
        MarkMoved(collider);
    }
    float frame[6];
    // The shapes were built with scale and offset worked into their points, so another frame means
    // new shapes. The tolerance keeps rounding in the matrices from causing a rebuild.
    collider.ComputeFrame(frame);
    constexpr float tolerance = 1e-5f;
    for (int i = 0; i < 6; ++i)
        if (std::abs(frame[i] - collider._frame[i]) > tolerance) {
            collider.Rebuild();
            return;
        }
}

// Returns held velocities, puts held sleepers back, looks into the shelf and writes poses to the
// objects, all in one pass per body.
void PhysicsWorld2D::SyncAfterStep() {
    for (size_t i = 0; i < _states.size(); ++i) {
        PrefetchBodies(i, true);
        BodyState& state = _states[i];
        b2Body* body = state.body;
        // Saved before any early exit, so a body that comes to rest has two equal poses and is
        // drawn without drift.
        state.previousPosition = state.position;
        state.previousAngle = state.angle;
        if (state.moved) {
            body->SetLinearVelocity(ToB2(state.heldVelocity));
            state.moved = false;
        }
        if (state.turned) {
            body->SetAngularVelocity(state.heldAngular);
            state.turned = false;
        }
        if (state.sleepHeld && body->IsAwake()) {
            // Something woke it during the step; a held sleeper goes back where it was.
            const Rigidbody2D& rb = *state.rigidbody;
            body->SetTransform(ToB2(rb._sleepPosition), rb._sleepAngle);
            body->SetAwake(false);
            MarkMoved(*body);
        }
        // Dynamic bodies look into the shelf here, where the step has just touched them.
        if (_shelfLayers) FindShelfPairs(state);
        if (body->GetType() == b2_staticBody) continue;
        glm::vec2 position = ToGlm(body->GetPosition());
        float angle = glm::degrees(body->GetAngle());
        // In effect for kinematic bodies, since MarkMoved passes over dynamic ones.
        if (position != state.position || angle != state.angle) MarkMoved(*body);
        bool turned = !state.fixedRotation && angle != state.angle;
        if (position == state.position && !turned) continue;
        Object& object = *state.object;
        bool root = !object.Parent();
        // While this is set TakeChange ignores the object; otherwise each moving body would come
        // back as moved by hand.
        _writing = &object;
        // Physics knows no depth, so the object keeps its z. For an object without a parent the
        // local z is the world's.
        object.SetPosition({position.x, position.y, root ? object.LocalPosition().z : object.Position().z});
        if (turned) object.SetRotationZ(angle);
        _writing = nullptr;
        // Under a parent the transform keeps what its parent's frame makes of the pose.
        state.position = root ? position : glm::vec2(object.Position());
        state.angle = angle;
        // Read back from the object, so that FollowHand's exact comparison holds in the next step.
        if (turned) state.rigidbody->_writtenRotation = object.Rotation();
    }
}

PhysicsWorld2D::Pair PhysicsWorld2D::MakePair(const Collider2D& x, const Collider2D& y, uint8_t kind) {
    return MakePair(x.GetHandle(), y.GetHandle(), kind);
}

// The handle with the lower index comes first, so both orders give the same pair. Indices 7 and 3
// give a = 3, b = 7 and the key 3 * 2^32 + 7.
PhysicsWorld2D::Pair PhysicsWorld2D::MakePair(Handle x, Handle y, uint8_t kind) {
    Pair pair;
    pair.kind = kind;
    bool xFirst = x.index < y.index;
    pair.a = xFirst ? x : y;
    pair.b = xFirst ? y : x;
    pair.key = uint64_t(pair.a.index) << 32 | pair.b.index;
    return pair;
}

// Keeps one Touch per pair of solid colliders, however many fixtures meet. A count that goes 1, 2,
// 1, 0 is noted as changed at the first and the last contact only.
void PhysicsWorld2D::CountContact(b2Contact* contact, int delta) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) return;
    Handle x = HandleOf(*a), y = HandleOf(*b);
    if (x == y) return;
    Pair pair = MakePair(x, y, CollisionPair);
    if (delta > 0) {
        Touch& touch = _touches[pair.key];
        if (touch.contacts++ == 0) {
            // A touch that ended and began again before ResolveTouches keeps its old pair with the
            // entered flags, so it appears as one unbroken touch.
            if (!touch.recorded) touch.pair = pair;
            _touchChanged.push_back(pair);
        }
        touch.contact = contact;
        return;
    }
    auto it = _touches.find(pair.key);
    if (it == _touches.end() || it->second.contacts == 0) return;
    Touch& touch = it->second;
    // Box2D may free the contact after this call, so the pointer must not stay.
    if (touch.contact == contact) touch.contact = nullptr;
    if (--touch.contacts == 0) _touchChanged.push_back(pair);
}

// Compares each changed touch with what was recorded. Ended and recorded gives an exit, begun and
// not recorded an enter; a touch that came and went within the step gives neither. A pair listed
// twice is settled on its first visit.
void PhysicsWorld2D::ResolveTouches() {
    for (const Pair& changed : _touchChanged) {
        auto it = _touches.find(changed.key);
        if (it == _touches.end()) continue;
        Touch& touch = it->second;
        if (touch.contacts == 0) {
            if (touch.recorded && (touch.pair.enteredA || touch.pair.enteredB))
                _exits.push_back({touch.pair});
            _touches.erase(it);
            continue;
        }
        if (touch.recorded) continue;
        touch.recorded = true;
        Pending enter{touch.pair};
        // The contact last seen may have ended while others of the pair go on, so another one is
        // searched for.
        if (!touch.contact) touch.contact = TouchingContact(touch.pair);
        if (b2Contact* contact = touch.contact) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            ContactData data;
            data.count = std::min(contact->GetManifold()->pointCount, 2);
            // Box2D's normal runs from fixture A to fixture B; it is stored as running from
            // `pair.a` to `pair.b`.
            bool flipped = HandleOf(*contact->GetFixtureA()) != touch.pair.a;
            data.normal = ToGlm(manifold.normal) * (flipped ? -1.0f : 1.0f);
            for (int k = 0; k < data.count; ++k) data.points[k] = ToGlm(manifold.points[k]);
            // An index rather than a pointer, as the list may still grow.
            enter.contact = static_cast<int>(_contactData.size());
            _contactData.push_back(data);
        }
        _enters.push_back(enter);
    }
    _touchChanged.clear();
}

// A body's contact list covers all its colliders, so contacts without this fixture are skipped.
// Null when nothing of the pair touches; the enter then goes out without contact points.
b2Contact* PhysicsWorld2D::TouchingContact(const Pair& pair) const {
    auto* collider = Resolve<Collider2D>(pair.a);
    if (!collider) return nullptr;
    for (b2Fixture* fixture : collider->_fixtures)
        for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            b2Fixture* a = contact->GetFixtureA();
            b2Fixture* b = contact->GetFixtureB();
            if (!contact->IsTouching() || (a != fixture && b != fixture)) continue;
            Handle other = HandleOf(a == fixture ? *b : *a);
            if (other == pair.b) return contact;
        }
    return nullptr;
}

// Builds the full sorted list of trigger pairs for Merge. `_shelfFound` was filled during
// SyncAfterStep and is used up here, while `_standingPairs` lasts from step to step.
void PhysicsWorld2D::FindPairs() {
    _found.clear();
    FindTriggerPairs();
    _found.insert(_found.end(), _shelfFound.begin(), _shelfFound.end());
    _shelfFound.clear();
    FindStandingPairs();
    _found.insert(_found.end(), _standingPairs.begin(), _standingPairs.end());
    std::sort(_found.begin(), _found.end());
}

// Reads the contacts of triggers in the simulation. Shelved triggers add nothing, as their bodies
// are disabled and have no contacts.
void PhysicsWorld2D::FindTriggerPairs() {
    for (Handle handle : _triggers) {
        auto* collider = Resolve<Collider2D>(handle);
        if (!collider) continue;
        for (b2Fixture* fixture : collider->_fixtures)
            for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
                b2Contact* contact = edge->contact;
                b2Fixture* a = contact->GetFixtureA();
                b2Fixture* b = contact->GetFixtureB();
                // Each contact once: from its first fixture if that is a trigger, else its second.
                if (fixture != (a->IsSensor() ? a : b)) continue;
                // Box2D leaves a contact between bodies that are not awake as it was: the
                // overlap is tested here, where the step has left both.
                if (!Overlap(*a, contact->GetChildIndexA(), *b, contact->GetChildIndexB())) continue;
                Handle x = HandleOf(*a), y = HandleOf(*b);
                if (x != y) _found.push_back(MakePair(x, y, TriggerPair));
            }
    }
}

// Pairs between colliders that stay put are kept from earlier steps, so a still scene costs
// nothing. Only pairs with a moved or vanished collider are dropped and searched again.
void PhysicsWorld2D::FindStandingPairs() {
    if (_movedColliders.empty()) return;
    auto moved = [](Handle handle) {
        auto* collider = Resolve<Collider2D>(handle);
        return !collider || collider->_moved;
    };
    std::erase_if(_standingPairs, [&](const Pair& pair) { return moved(pair.a) || moved(pair.b); });
    auto& broadPhase = _world->GetContactManager().m_broadPhase;
    for (Handle handle : _movedColliders) {
        auto* collider = Resolve<Collider2D>(handle);
        if (!collider) continue;
        for (b2Fixture* fixture : collider->_fixtures) {
            const b2Body& body = *fixture->GetBody();
            // Ends the whole collider, since its fixtures share one body. A shelved body is
            // disabled on purpose and must not be passed over for it.
            if (IsDynamic(body) || (!body.IsEnabled() && !OnShelf(body))) break;
            // Every shape made here has one child.
            StandingQuery query(*this, *collider, *fixture, 0);
            b2AABB box = BoxOf(*fixture);
            broadPhase.Query(&query, box);
            VisitShelf(Layers::CollisionMask(collider->_layer).value, box,
                       [&](b2Fixture& other) { return query.Consider(other, 0); });
        }
    }
    for (Handle handle : _movedColliders)
        if (auto* collider = Resolve<Collider2D>(handle)) collider->_moved = false;
    _movedColliders.clear();
    // Two moved colliders find their pair twice.
    std::sort(_standingPairs.begin(), _standingPairs.end());
    _standingPairs.erase(std::unique(_standingPairs.begin(), _standingPairs.end(),
                                     [](const Pair& x, const Pair& y) { return x.Same(y); }),
                         _standingPairs.end());
}

void PhysicsWorld2D::FindShelfPairs(const BodyState& state) {
    // Most bodies meet no layer that lies on the shelf: they are passed over without a look
    // at their fixtures.
    uint32_t meets = 0;
    for (uint32_t layers = state.fixtureLayers; layers; layers &= layers - 1)
        meets |= Layers::CollisionMask(std::countr_zero(layers)).value;
    if (!(meets & _shelfLayers)) return;
    b2Body& body = *state.body;
    // Must come before GetAABB below, as a disabled body's fixtures have no boxes in the
    // broadphase.
    if (!IsDynamic(body) || !body.IsEnabled()) return;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // The body as a whole may meet the shelf while this fixture's layer does not.
        uint32_t mask = Layers::CollisionMask(fixture->GetFilterData().categoryBits).value & _shelfLayers;
        if (!mask) continue;
        Handle self = HandleOf(*fixture);
        VisitShelf(mask, fixture->GetAABB(0), [&](b2Fixture& other) {
            if (Overlap(*fixture, 0, other, 0))
                _shelfFound.push_back(MakePair(self, HandleOf(other), TriggerPair));
            return true;
        });
    }
}

// Walks the old and the new list side by side; both must be sorted alike. With old pairs P, Q and
// new pairs Q, R, P gives an exit, R an enter, and Q is carried over silently.
void PhysicsWorld2D::Merge() {
    _nextPairs.clear();
    size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _found.size()) {
        // Several fixtures of two colliders can yield the same pair more than once; copies are
        // passed over.
        if (j > 0 && j < _found.size() && _found[j].Same(_found[j - 1])) {
            ++j;
            continue;
        }
        if (i < _pairs.size() && (j == _found.size() || _pairs[i] < _found[j])) {
            // If neither side heard of the enter, nobody is told of the end.
            if (_pairs[i].enteredA || _pairs[i].enteredB) _exits.push_back({_pairs[i]});
            ++i;
        } else if (i == _pairs.size() || _found[j] < _pairs[i]) {
            _nextPairs.push_back(_found[j]);
            _enters.push_back({_found[j++]});
        } else {
            // The old record is kept, not the equal one just found, because it carries the entered
            // flags.
            _nextPairs.push_back(_pairs[i]);
            ++i;
            ++j;
        }
    }
    std::swap(_pairs, _nextPairs);
}

// Returns the live record, or null when the pair has ended. The binary search needs `_pairs`
// sorted, and the pointer holds only until the lists change.
PhysicsWorld2D::Pair* PhysicsWorld2D::FindPair(const Pair& pair) {
    if (pair.kind == CollisionPair) {
        auto touch = _touches.find(pair.key);
        if (touch == _touches.end() || !touch->second.recorded) return nullptr;
        Pair& record = touch->second.pair;
        return record.a == pair.a && record.b == pair.b ? &record : nullptr;
    }
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), pair);
    return it != _pairs.end() && it->Same(pair) && it->a == pair.a && it->b == pair.b ? &*it : nullptr;
}

void PhysicsWorld2D::Dispatch() {
    // Tells RemoveCollider, which callbacks may trigger, to look through `_exits` as well.
    _dispatching = true;
    for (size_t i = 0; i < _exits.size(); ++i) {
        if (_exits[i].done) continue;
        // Marked before the callbacks run, so that a callback removing the collider does not send
        // the same exit again.
        _exits[i].done = true;
        Pair pair = _exits[i].pair;
        Deliver(pair, true, false, -1);
        Deliver(pair, false, false, -1);
    }
    for (size_t i = 0; i < _enters.size(); ++i) {
        Pending enter = _enters[i];
        // Destroyed (at the end of this frame) counts as gone already.
        auto live = [&](Handle handle) {
            auto* collider = Resolve<Collider2D>(handle);
            if (!collider || !collider->IsActiveAndEnabled() || collider->_fixtures.empty()) return false;
            for (const Object* o = &collider->GetObject(); o; o = o->Parent())
                if (o->IsDestroyed()) return false;
            return true;
        };
        for (bool sideA : {true, false}) {
            // Each side is checked afresh: the other side's callbacks may have ended the pair.
            Pair* record = FindPair(enter.pair);
            // The flag of a side is set only just before it is told. If the first side's callback
            // ends the pair, the second hears neither enter nor exit.
            if (!record || !live(enter.pair.a) || !live(enter.pair.b)) break;
            (sideA ? record->enteredA : record->enteredB) = true;
            Deliver(*record, sideA, true, enter.contact);
        }
    }
    _exits.clear();
    _enters.clear();
    _dispatching = false;
}

// Calls the components of one side's object. `contact` is an index into `_contactData`, or -1 when
// there are no points to tell.
void PhysicsWorld2D::Deliver(const Pair& target, bool sideA, bool enter, int contact) {
    Pair pair = target;  // the record may move while callbacks run
    // Each side hears an exit only if it heard the enter.
    if (!enter && !(sideA ? pair.enteredA : pair.enteredB)) return;
    auto* self = Resolve<Collider2D>(sideA ? pair.a : pair.b);
    auto* other = Resolve<Collider2D>(sideA ? pair.b : pair.a);
    if (!self || !other) return;
    Object& object = self->GetObject();
    Collision2D collision;
    if (pair.kind == CollisionPair) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->AttachedRigidbody();
        // As they met: the velocities the bodies went into the step with.
        auto velocity = [this](Collider2D& c) {
            auto* body = c.AttachedRigidbody();
            return body && body->_index >= 0 ? StateOf(*body).stepVelocity : glm::vec2(0);
        };
        // The other's velocity as seen from this collider: other (-3, 0) and self (2, 0) give (-5,
        // 0). A collider without a body counts as still.
        collision.relativeVelocity = velocity(*other) - velocity(*self);
        if (contact >= 0) {
            const ContactData& data = _contactData[contact];
            collision.contactCount = data.count;
            // The stored normal runs from `a` to `b`, but each side is told the direction from the
            // other towards itself, so side A gets it reversed.
            for (int k = 0; k < data.count; ++k)
                collision.contacts[k] = {data.points[k], sideA ? -data.normal : data.normal};
        }
    }
    uint8_t hook = pair.kind == TriggerPair
                       ? (enter ? Component::TriggerEnterHook : Component::TriggerExitHook)
                       : (enter ? Component::CollisionEnterHook : Component::CollisionExitHook);
    // The count is read anew each time round, because a callback may add or remove components; one
    // that deactivates the object ends the loop.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (!object.ActiveInHierarchy()) break;
        Component& component = object.ComponentAt(i);
        if (!(component._hooks & hook)) continue;
        if (enter && !FindPair(pair)) break;  // ended meanwhile; its exit has gone out
        if (!component.IsActiveAndEnabled()) continue;
        World::Guarded(&component, [&] {
            if (pair.kind == TriggerPair) {
                if (enter)
                    component.OnTriggerEnter2D(*other);
                else
                    component.OnTriggerExit2D(*other);
            } else {
                if (enter)
                    component.OnCollisionEnter2D(collision);
                else
                    component.OnCollisionExit2D(collision);
            }
        });
    }
}

}  // namespace Engine
