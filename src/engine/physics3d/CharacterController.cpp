/*
 * Moves a character by sweeping an upright capsule through the Bullet world and sliding along what
 * it hits, without a simulated body. Move works on a local position, probes for ground if no hit
 * counted as such, and only then writes the object's position, the grounded flag and the velocity.
 * Gravity is not added here, so it has to be part of the motion passed in.
 */
#include "engine/physics3d/CharacterController.h"

#include <cmath>

#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Sweeps per Move; motion left after the last one, as in a tight corner, is dropped.
constexpr int SlideSteps = 4;

/// The nearest solid hit of a sweep, apart from the mover's own colliders.
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    SolidSweep(const btVector3& from, const btVector3& to, const Object& self)
        : ClosestConvexResultCallback(from, to), _self(self) {}
    // Replaces Bullet's own group and mask test, which is not called.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* collider =
            PhysicsWorld3D::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return collider && !collider->IsTrigger() && &collider->GetObject() != &_self;
    }
    const Object& _self;
};

}  // namespace

struct CharacterController::Capsule {
    btCapsuleShape shape;
    // Bullet's capsule height leaves out the round ends: height 2 and radius 0.5 give 1. A height
    // below twice the radius gives 0, a sphere.
    Capsule(float radius, float height) : shape(radius, std::max(height - 2 * radius, 0.0f)) {}
};

CharacterController::~CharacterController() = default;

void CharacterController::Describe(Schema<CharacterController>& type) {
    type.Field("_height", &CharacterController::_height)
        .Field("_radius", &CharacterController::_radius)
        .Field("_skinWidth", &CharacterController::_skinWidth)
        .Field("_slopeLimit", &CharacterController::_slopeLimit)
        .Field("_center", &CharacterController::_center);
}

void CharacterController::Move(glm::vec3 motion) {
    if (!_capsule) _capsule = std::make_shared<Capsule>(_radius, _height);
    auto& world = PhysicsWorld3D::Get();
    world.SyncStanding();
    Object& object = GetObject();
    glm::vec3 start = object.Position();
    glm::vec3 position = start + _center;
    // The least upward part of a ground normal. At a limit of 45 degrees it is 0.707: a 30 degree
    // slope (0.866) is ground, a 60 degree one (0.5) is not.
    float standing = std::cos(glm::radians(_slopeLimit));
    bool grounded = false;
    glm::vec3 remaining = motion;
    btQuaternion upright = btQuaternion::getIdentity();
    for (int step = 0; step < SlideSteps && glm::length(remaining) > 1e-6f; ++step) {
        btTransform from(upright, ToBt(position)), to(upright, ToBt(position + remaining));
        SolidSweep sweep(from.getOrigin(), to.getOrigin(), object);
        world.Bullet().convexSweepTest(&_capsule->shape, from, to, sweep);
        if (!sweep.hasHit()) {
            position += remaining;
            break;
        }
        float length = glm::length(remaining);
        // Stops a skin width short of the hit, but never moves backwards: length 1, fraction 0.5
        // and skin 0.05 give 0.45.
        float travel = std::max(sweep.m_closestHitFraction * length - _skinWidth, 0.0f);
        position += remaining / length * travel;
        glm::vec3 normal = glm::normalize(ToGlm(sweep.m_hitNormalWorld));
        if (normal.y >= standing) grounded = true;
        remaining *= 1 - sweep.m_closestHitFraction;
        // Takes out the part that runs into the surface: (0.5, -0.5, 0) on flat ground becomes
        // (0.5, 0, 0).
        remaining -= normal * glm::dot(remaining, normal);
    }
    if (!grounded) {
        // Standing ground just below counts too, so that walking on the flat stays grounded.
        glm::vec3 probe(0, -2 * _skinWidth, 0);
        // Reaches two skin widths because a landed capsule rests about one above the ground. The
        // probe never moves the character.
        btTransform from(upright, ToBt(position)), to(upright, ToBt(position + probe));
        SolidSweep sweep(from.getOrigin(), to.getOrigin(), object);
        world.Bullet().convexSweepTest(&_capsule->shape, from, to, sweep);
        grounded = sweep.hasHit() && ToGlm(sweep.m_hitNormalWorld).y >= standing;
    }
    _grounded = grounded;
    object.SetPosition(position - _center);
    float dt = Time::DeltaTime();
    // Measured from the distance covered, so a blocked character reports no speed; a zero time
    // step gives zero instead of a division by it.
    _velocity = dt > 0 ? (position - _center - start) / dt : glm::vec3(0);
}

}  // namespace Engine
