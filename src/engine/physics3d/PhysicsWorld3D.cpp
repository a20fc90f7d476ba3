/*
 * Runs the Bullet world and carries transforms between it and the scene. Add builds a Bullet
 * object from a collider and the Rigidbody3D beside it, and Remove takes it out again, saving its
 * velocity. Each step first copies object transforms into standing and kinematic colliders, then
 * simulates, then writes the dynamic bodies' transforms back to their objects. Raycasts do the
 * same first copy, so they see objects where they are now.
 */
#include "engine/physics3d/PhysicsWorld3D.h"

#include <algorithm>

#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Does not own the world: the step callback registered in Get holds the shared pointer.
PhysicsWorld3D* current = nullptr;
// Kept outside the world so that it can be read and set before one exists; the constructor picks
// it up.
glm::vec3 gravity{0, -9.81f, 0};

btTransform TransformOf(const Object& object) {
    return btTransform(ToBt(object.Rotation()), ToBt(object.Position()));
}

/// Ray results that skip triggers and layers outside the mask.
struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredRay(const btVector3& from, const btVector3& to, LayerMask mask)
        : ClosestRayResultCallback(from, to), _mask(mask) {}
    // Replaces Bullet's own group and mask test, as the base version is not called.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Collider3D* collider = PhysicsWorld3D::ColliderOf(object);
        if (!collider || collider->IsTrigger()) return false;
        return _mask.Contains(collider->GetObject().Layer());
    }
    LayerMask _mask;
};

}  // namespace

PhysicsWorld3D::PhysicsWorld3D()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
    _world->setGravity(ToBt(gravity));
}

PhysicsWorld3D::~PhysicsWorld3D() {
    // The Bullet objects belong to the colliders and can outlive this world, so they are detached
    // before its parts are destroyed.
    for (auto* collider : _colliders)
        if (collider->_body && collider->_body->object)
            _world->removeCollisionObject(collider->_body->object.get());
    if (current == this) current = nullptr;
}

PhysicsWorld3D& PhysicsWorld3D::Get() {
    if (current) return *current;
    // The first call creates the world and hooks it into the physics phase; the captured pointer
    // keeps it alive as long as the callback exists.
    auto world = std::make_shared<PhysicsWorld3D>();
    current = world.get();
    World::Get().Phases().physics.push_back([world](float dt) { world->Step(dt); });
    return *current;
}

PhysicsWorld3D* PhysicsWorld3D::Find() { return current; }

Collider3D* PhysicsWorld3D::ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider3D*>(object->getUserPointer()) : nullptr;
}

// Expects a collider that is not in the world yet; Rebuild and Refresh call Remove first. Every
// collider that reaches `_colliders` has a body with an object, which SyncStanding and Step rely
// on without checking.
void PhysicsWorld3D::Add(Collider3D& collider, const Rigidbody3D* leaving) {
    Object& object = collider.GetObject();
    auto holder = std::static_pointer_cast<ShapeHolder>(collider.MakeShape(object.LocalScale()));
    if (!holder || !holder->Shape()) return;
    auto body = std::make_shared<Collider3D::Body>();
    body->shape = std::move(holder);
    btCollisionShape* shape = body->shape->Shape();
    auto* rigid = object.GetComponent<Rigidbody3D>();
    // `leaving` is a body on its way out: it is ignored whatever its enabled state says at that
    // moment.
    if (rigid && (rigid == leaving || !rigid->IsActiveAndEnabled())) rigid = nullptr;
    if (rigid) {
        // Bullet treats mass 0 as immovable, which suits a kinematic body; a dynamic one set to 0
        // gets 0.0001 instead and still moves.
        float mass = rigid->_isKinematic ? 0 : std::max(rigid->_mass, 0.0001f);
        btVector3 inertia(0, 0, 0);
        // Inertia left at zero means that torque cannot turn the body.
        if (mass > 0 && !rigid->_freezeRotation) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = TransformOf(object);
        auto rb = std::make_unique<btRigidBody>(info);
        if (rigid->_freezeRotation) rb->setAngularFactor(0);
        if (rigid->_isKinematic) {
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        // Keeps Bullet from putting the body to sleep when it comes to rest.
        rb->setActivationState(DISABLE_DEACTIVATION);
        // Takes up the velocity that Remove saved, so a rebuilt body keeps moving as before.
        rb->setLinearVelocity(ToBt(rigid->_velocity));
        body->rigid = rigid;
        body->object = std::move(rb);
    } else {
        body->object = std::make_unique<btCollisionObject>();
        body->object->setCollisionShape(shape);
        body->object->setWorldTransform(TransformOf(object));
    }
    // Bullet still detects overlaps with a trigger but does not push anything apart. The flag is
    // added to the existing ones so that a kinematic flag survives.
    if (collider.IsTrigger())
        body->object->setCollisionFlags(body->object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // ColliderOf reads this pointer to get from a Bullet object back to its collider.
    body->object->setUserPointer(&collider);
    if (auto* rb = btRigidBody::upcast(body->object.get())) {
        _world->addRigidBody(rb);
        // Has to follow addRigidBody, which gives the body the world's gravity.
        if (!rigid->_useGravity) rb->setGravity(btVector3(0, 0, 0));
    } else {
        _world->addCollisionObject(body->object.get());
    }
    collider._body = std::move(body);
    _colliders.push_back(&collider);
}

// Harmless for a collider that was never added: there is no body to detach and nothing to erase.
void PhysicsWorld3D::Remove(Collider3D& collider) {
    if (collider._body && collider._body->object) {
        // The live velocity exists only in the Bullet body, so it is saved before that body is
        // destroyed.
        if (auto* rb = btRigidBody::upcast(collider._body->object.get()); rb && collider._body->rigid)
            collider._body->rigid->_velocity = ToGlm(rb->getLinearVelocity());
        _world->removeCollisionObject(collider._body->object.get());
    }
    collider._body.reset();
    std::erase(_colliders, &collider);
}

void PhysicsWorld3D::Refresh(Object& object, const Rigidbody3D* leaving) {
    for (auto* collider : object.GetComponents<Collider3D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        Remove(*collider);
        Add(*collider, leaving);
    }
}

void PhysicsWorld3D::SyncStanding() {
    for (auto* collider : _colliders) {
        auto& body = *collider->_body;
        auto* rb = btRigidBody::upcast(body.object.get());
        // Dynamic bodies are skipped, because the simulation decides where they are.
        if (rb && !rb->isStaticOrKinematicObject()) continue;
        body.object->setWorldTransform(TransformOf(collider->GetObject()));
    }
    // The broadphase finds candidates by their boxes, so a ray would miss a moved collider if its
    // box stayed behind.
    _world->updateAabbs();
}

void PhysicsWorld3D::Step(float dt) {
    SyncStanding();
    // With zero substeps Bullet advances once by exactly dt instead of splitting it into fixed
    // steps.
    _world->stepSimulation(dt, 0);
    for (auto* collider : _colliders) {
        auto* rb = btRigidBody::upcast(collider->_body->object.get());
        if (!rb || rb->isStaticOrKinematicObject()) continue;
        const btTransform& transform = rb->getWorldTransform();
        Object& object = collider->GetObject();
        object.SetPosition(ToGlm(transform.getOrigin()));
        object.SetRotation(ToGlm(transform.getRotation()));
    }
}

glm::vec3 Physics3D::Gravity() { return gravity; }

void Physics3D::SetGravity(glm::vec3 value) {
    gravity = value;
    if (current) current->Bullet().setGravity(ToBt(value));
}

std::optional<RaycastHit3D> Physics3D::Raycast(glm::vec3 origin, glm::vec3 direction, float distance,
                                               LayerMask mask) {
    float length = glm::length(direction);
    if (length <= 0 || distance <= 0) return std::nullopt;
    constexpr float FarEnough = 1e6f;
    // The direction may have any length: (0, 0, 2) with distance 5 ends 5 units away. The cap
    // turns the default infinite distance into a finite end point, 1e6 units off.
    glm::vec3 to = origin + direction / length * std::min(distance, FarEnough);
    auto& world = PhysicsWorld3D::Get();
    world.SyncStanding();
    FilteredRay ray(ToBt(origin), ToBt(to), mask);
    world.Bullet().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return std::nullopt;
    RaycastHit3D hit;
    hit.collider = PhysicsWorld3D::ColliderOf(ray.m_collisionObject);
    hit.point = ToGlm(ray.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(ray.m_hitNormalWorld));
    hit.distance = glm::length(hit.point - origin);
    return hit;
}

}  // namespace Engine
