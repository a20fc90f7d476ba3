#pragma once
// Engine-internal: the simulation behind the 2D physics components. Included only by the
// physics sources, never by a public header.
#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"

namespace Engine {

/// One Box2D world for the scene graph, stepped in the frame's physics phase. Box2D's broadphase
/// finds every pair that involves a dynamic body, triggers included; a trigger pair is then
/// tested for overlap after the step, so that it holds whether its bodies are awake or not.
/// Box2D makes no contact between two bodies that are not dynamic (standing, static or
/// kinematic), so those trigger pairs are kept here and looked for again only for a collider
/// that moved or changed. Enter and exit events are kept per collider pair and handed out after
/// the step. Solid pairs follow Box2D's own begin and end of touch, so that a step pays for
/// what changed; trigger pairs are looked for from the bodies that carry triggers.
///
/// Triggers that stand without a body (pickups lying on the ground, zones) are kept out of the
/// simulation: their fixtures sit on bodies of a shelf world that is never stepped, and their
/// boxes in one tree per layer. A dynamic body looks into the trees of the layers it meets after
/// each step, so a crowd that walks over thousands of lying pickups it never meets pays nothing
/// for them in the simulation's broadphase.
class PhysicsWorld2D {
public:
    /// What a step reads and writes for one body, in one array that the step walks in order:
    /// the components themselves lie each in an allocation of its own.
    struct BodyState {
        b2Body* body = nullptr;
        Object* object = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        /// Pose written to the transform after the last step, and the one before it (degrees).
        glm::vec2 position{0}, previousPosition{0};
        float angle = 0, previousAngle = 0;
        glm::vec2 heldVelocity{0};  ///< The velocity to give back after a move.
        glm::vec2 stepVelocity{0};  ///< The velocity it went into the last step with.
        glm::vec2 moveTarget{0};
        float heldAngular = 0;
        float turnTarget = 0;  ///< Degrees.
        /// Its body's linear drag and gravity scale, which a move reads: in the body they lie
        /// lines beyond its pose.
        float drag = 0, gravityScale = 1;
        /// The layers its fixtures are filtered with, as bits; while a collider leaves, it may
        /// still name that one's layer.
        uint32_t fixtureLayers = 0;
        bool movePending = false, turnPending = false;  ///< Asked for at the next step.
        bool moved = false, turned = false;             ///< A move is under way this step.
        bool sleepHeld = false;                         ///< Mirrors its body's.
        bool fixedRotation = false;
    };

    PhysicsWorld2D();
    ~PhysicsWorld2D();

    /// The world of the current scene graph, made and joined to its frame on first use.
    static PhysicsWorld2D& Get();
    /// The world if there is one (none once the scene graph has shut down).
    static PhysicsWorld2D* Find();

    b2World& Box2D() { return *_world; }
    void Step(float dt);
    float Alpha() const;
    /// Asks Box2D to filter every pair again (after the layer matrix changed).
    void Refilter();

    /// Every fixture on the layers of `mask` whose box meets `box`, standing triggers included.
    /// The callback stops the search as in Box2D.
    void QueryAABB(b2QueryCallback& callback, const b2AABB& box, LayerMask mask = LayerMask::All());
    /// Every fixture that the segment meets, standing triggers included; the callback clips and
    /// stops the ray as in Box2D.
    void RayCast(b2RayCastCallback& callback, b2Vec2 from, b2Vec2 to, LayerMask mask = LayerMask::All());

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    BodyState& StateOf(const Rigidbody2D& body) { return _states[size_t(body._index)]; }
    /// A body for a Rigidbody2D, set up as `def` says: one that a removed Rigidbody2D left
    /// behind when there is one, so that a crowd whose members come and go keeps its bodies in
    /// the places where each step walks them, as a crowd that lives on does.
    b2Body* MakeBody(const b2BodyDef& def);
    /// Lets a Rigidbody2D's body go once its fixtures are gone: it waits, switched off, for the
    /// next Rigidbody2D.
    void FreeBody(b2Body* body);
    /// The state of a body that the current world simulates, or none.
    static BodyState* FindState(const Rigidbody2D& body) {
        PhysicsWorld2D* world = Find();
        return world && body._body && body._index >= 0 ? &world->StateOf(body) : nullptr;
    }
    /// A static body standing at an object, for colliders that have no Rigidbody2D; triggers
    /// get one on the shelf.
    b2Body* AcquireStandingBody(Object& object, bool trigger);
    void ReleaseStandingBody(Object& object, const b2Body* body);
    /// Whether a body holds standing triggers, outside the simulation.
    bool OnShelf(const b2Body& body) const { return body.GetWorld() == _shelf.get(); }
    /// Puts a shelved fixture's box into the tree of its layer; returns its place there.
    int AddShelfProxy(b2Fixture& fixture, int layer);
    void RemoveShelfProxy(int layer, int proxy);
    /// A trigger whose fixtures take part in the simulation: its pairs are looked for after
    /// each step from its body's contacts.
    void AddTrigger(Collider2D& collider);
    void RemoveTrigger(Collider2D& collider);
    /// Forgets a collider's pairs once its fixtures are gone; with `notify`, pairs that had
    /// entered get their exit now.
    void RemoveCollider(Collider2D& collider, bool notify);
    /// A collider that moved without a dynamic body, or was built or changed: its pairs with
    /// other such colliders are looked for again after the next step.
    void MarkMoved(Collider2D& collider);
    /// Every collider on a body that is not dynamic, after the body moved or changed.
    void MarkMoved(b2Body& body);

    static uintptr_t Pack(Handle handle) {
        return uintptr_t(handle.index) | uintptr_t(handle.generation) << 32;
    }
    static Handle Unpack(uintptr_t packed) {
        return {static_cast<uint32_t>(packed & 0xffffffffu), static_cast<uint32_t>(packed >> 32)};
    }
    static Collider2D* ColliderOf(const b2Fixture* fixture);
    /// The handle of the collider that made a fixture.
    static Handle HandleOf(const b2Fixture& fixture) {
        return Unpack(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    }
    /// Whether a point lies in a fixture, its rounding included.
    static bool Contains(const b2Fixture& fixture, glm::vec2 point);
    /// The fixture's tight box where its body stands now.
    static b2AABB BoxOf(const b2Fixture& fixture);
    static b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
    static glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

private:
    enum Kind : uint8_t { TriggerPair, CollisionPair };
    struct Pair {
        uint64_t key = 0;
        uint8_t kind = TriggerPair;
        Handle a, b;  ///< a has the lower slot index.
        bool enteredA = false, enteredB = false;
        bool operator<(const Pair& o) const { return key != o.key ? key < o.key : kind < o.kind; }
        bool Same(const Pair& o) const { return key == o.key && kind == o.kind; }
    };
    /// The touching contacts of one pair of solid colliders, as Box2D began and ended them.
    struct Touch {
        Pair pair;
        int contacts = 0;
        b2Contact* contact = nullptr;  ///< One that touches, if known.
        bool recorded = false;         ///< Its enter has been queued: the pair exists.
    };
    struct Pending {
        Pair pair;
        int contact = -1;  ///< Index into _contactData, for collision enters.
        bool done = false;
    };
    struct ContactData {
        glm::vec2 normal{0};  ///< From a's collider towards b's.
        glm::vec2 points[2];
        int count = 0;
    };
    struct Standing {
        Handle object;
        b2Body* body = nullptr;     ///< Solid colliders, in the simulation.
        b2Body* shelved = nullptr;  ///< Triggers, on the shelf.
        int users = 0;
        int shelvedUsers = 0;
        uint32_t version = 0;  ///< The object's transform version when last followed.
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };
    class Filter;
    class Listener;
    class StandingQuery;

    void SyncBeforeStep(float dt);
    void SyncAfterStep();
    void SyncCollider(Collider2D& collider);
    void FollowStanding(Standing& standing, Object& object, uint32_t version);
    /// A body whose object reported a change: if it was moved by hand, the body jumps there.
    void FollowHand(Rigidbody2D& rb, Object& object);
    /// Asks for the memory of the bodies a step loop reaches a little later (and their objects).
    void PrefetchBodies(size_t index, bool objects) const;
    static bool TakeChange(Object& object);
    /// Box2D began (+1) or ended (-1) a contact's touch, in a step or as a fixture went.
    void CountContact(b2Contact* contact, int delta);
    /// Solid pairs whose touch began or ended since the last step enter or exit.
    void ResolveTouches();
    b2Contact* TouchingContact(const Pair& pair) const;
    void FindPairs();
    void FindTriggerPairs();
    void FindStandingPairs();
    void FindShelfPairs(const BodyState& state);
    void MoveShelved(b2Body& body);
    b2Body* MakeStandingBody(b2World& world, const Standing& standing);
    /// Calls `visit(fixture)` for each shelved fixture whose tree box meets `box`, on the layers
    /// of `mask`, while it returns true; false once a visit stopped the search.
    template <class F>
    bool VisitShelf(uint32_t mask, const b2AABB& box, F&& visit);
    void Merge();
    void Dispatch();
    void Deliver(const Pair& pair, bool sideA, bool enter, int contact);
    Pair* FindPair(const Pair& pair);
    static Pair MakePair(const Collider2D& x, const Collider2D& y, uint8_t kind);
    static Pair MakePair(Handle x, Handle y, uint8_t kind);

    std::unique_ptr<Filter> _filter;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<b2World> _shelf;
    std::array<std::unique_ptr<b2DynamicTree>, Layers::MaxLayers> _shelfTrees;
    std::array<int, Layers::MaxLayers> _shelfCounts{};
    uint32_t _shelfLayers = 0;          ///< Layers that have a shelved fixture.
    std::vector<BodyState> _states;     ///< Every body that exists; each leaves when it goes.
    std::vector<b2Body*> _spareBodies;  ///< Switched off, waiting for MakeBody.
    std::vector<Handle> _triggers;      ///< Trigger colliders on bodies in the simulation.
    std::unordered_map<uint32_t, Standing> _standing;
    std::vector<Pair> _pairs, _nextPairs;          ///< Trigger pairs, sorted.
    std::unordered_map<uint64_t, Touch> _touches;  ///< Solid pairs with touching contacts or entered.
    std::vector<Pair> _touchChanged;               ///< Solid pairs whose touch began or ended.
    std::vector<Pair> _standingPairs;  ///< Overlapping trigger pairs where neither body is dynamic.
    std::vector<Handle> _movedColliders;
    std::vector<Handle> _changed, _changing;  ///< Watched objects that reported a change.
    std::vector<Pair> _found, _shelfFound;
    std::vector<Pending> _exits, _enters;
    std::vector<ContactData> _contactData;
    const Object* _writing = nullptr;  ///< The object a step is writing its body's pose to.
    float _dt = 0;
    float _accumulator = 0;
    bool _dispatching = false;
};

}  // namespace Engine
