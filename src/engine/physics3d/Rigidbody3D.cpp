/*
 * Links a Rigidbody3D to the Bullet body that the physics world builds for its collider. Enabling
 * or disabling it has the world rebuild the object's enabled colliders. Velocity lives in the
 * Bullet body while there is one and in `_velocity` otherwise.
 */
#include "engine/physics3d/Rigidbody3D.h"

#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

btRigidBody* SimulatedBody(const Rigidbody3D& rigid) {
    auto* collider = rigid.GetComponent<Collider3D>();
    // A collider may have a body that is not under this component, such as a standing one; the
    // back pointer tells them apart.
    if (!collider || !collider->GetBody() || collider->GetBody()->rigid != &rigid) return nullptr;
    return btRigidBody::upcast(collider->GetBody()->object.get());
}

}  // namespace

void Rigidbody3D::Describe(Schema<Rigidbody3D>& type) {
    type.Field("_mass", &Rigidbody3D::_mass)
        .Field("_isKinematic", &Rigidbody3D::_isKinematic)
        .Field("_useGravity", &Rigidbody3D::_useGravity)
        .Field("_freezeRotation", &Rigidbody3D::_freezeRotation);
}

glm::vec3 Rigidbody3D::Velocity() const {
    if (auto* body = SimulatedBody(*this)) return ToGlm(body->getLinearVelocity());
    return _velocity;
}

void Rigidbody3D::SetVelocity(glm::vec3 velocity) {
    // Stored even without a simulated body, so that the next one starts with it.
    _velocity = velocity;
    if (auto* body = SimulatedBody(*this)) {
        body->setLinearVelocity(ToBt(velocity));
        body->activate(true);
    }
}

void Rigidbody3D::OnEnable() { PhysicsWorld3D::Get().Refresh(GetObject()); }

void Rigidbody3D::OnDisable() {
    // Read before Refresh, which destroys the simulated body.
    _velocity = Velocity();
    // The collider stands again where the object is.
    if (auto* world = PhysicsWorld3D::Find()) world->Refresh(GetObject(), this);
}

}  // namespace Engine
