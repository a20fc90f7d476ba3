/*
 * Turns collider components into Bullet shapes and keeps them matched to the physics world.
 * Enabling adds a collider and disabling removes it, while a changed setting goes through Rebuild,
 * which does both in turn. The world calls MakeShape with the object's scale, and a null result
 * leaves the collider without a body.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Engine {

void Collider3D::Describe(Schema<Collider3D>& type) { type.Field("_isTrigger", &Collider3D::_isTrigger); }

// Asks Find rather than Get, so that teardown does not create a world just to leave it.
Collider3D::~Collider3D() {
    if (_body)
        if (auto* world = PhysicsWorld3D::Find()) world->Remove(*this);
}

void Collider3D::OnEnable() { PhysicsWorld3D::Get().Add(*this); }

void Collider3D::OnDisable() {
    if (auto* world = PhysicsWorld3D::Find()) world->Remove(*this);
}

void Collider3D::Rebuild() {
    // While inactive there is nothing to replace: OnEnable builds the shape later from the
    // settings of that time.
    if (!IsActiveAndEnabled()) return;
    auto& world = PhysicsWorld3D::Get();
    world.Remove(*this);
    world.Add(*this);
}

void Collider3D::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    Rebuild();
}

Bounds Collider3D::WorldBounds() const {
    Bounds bounds;
    // Without a body the result is just the object's position, with no extent.
    if (!_body || !_body->object) {
        bounds.Encapsulate(GetObject().Position());
        return bounds;
    }
    btVector3 low, high;
    _body->object->getCollisionShape()->getAabb(_body->object->getWorldTransform(), low, high);
    bounds.Encapsulate(ToGlm(low));
    bounds.Encapsulate(ToGlm(high));
    return bounds;
}

void BoxCollider::Describe(Schema<BoxCollider>& type) {
    type.Base<Collider3D>().Field("_center", &BoxCollider::_center).Field("_size", &BoxCollider::_size);
}

void BoxCollider::SetCenter(glm::vec3 center) {
    _center = center;
    Rebuild();
}

void BoxCollider::SetSize(glm::vec3 size) {
    _size = size;
    Rebuild();
}

std::shared_ptr<void> BoxCollider::MakeShape(glm::vec3 scale) const {
    auto holder = std::make_shared<ShapeHolder>();
    // Bullet takes half extents, and abs keeps them positive under a mirrored scale: size 1 with
    // scale (2, -3, 1) gives (1, 1.5, 0.5).
    holder->inner = std::make_unique<btBoxShape>(ToBt(glm::abs(_size * scale) * 0.5f));
    holder->compound = std::make_unique<btCompoundShape>();
    // A btBoxShape is centred on its own origin, so the compound carries the offset.
    holder->compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(_center * scale)),
                                    holder->inner.get());
    return holder;
}

void MeshCollider::Awake() {
    if (_mesh) return;
    if (auto* renderer = GetComponent<MeshRenderer>()) _mesh = renderer->GetMesh();
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    Rebuild();
}

std::shared_ptr<void> MeshCollider::MakeShape(glm::vec3 scale) const {
    if (!_mesh || _mesh->indices.size() < 3) return nullptr;
    auto holder = std::make_shared<ShapeHolder>();
    holder->triangles = std::make_unique<btTriangleMesh>();
    auto& v = _mesh->vertices;
    // Leftover indices that fill no triangle are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < _mesh->indices.size(); i += 3)
        holder->triangles->addTriangle(ToBt(v[_mesh->indices[i]].position * scale),
                                       ToBt(v[_mesh->indices[i + 1]].position * scale),
                                       ToBt(v[_mesh->indices[i + 2]].position * scale));
    // The shape refers to the triangle mesh without copying it, so the holder keeps both.
    holder->inner = std::make_unique<btBvhTriangleMeshShape>(holder->triangles.get(), true);
    return holder;
}

}  // namespace Engine
