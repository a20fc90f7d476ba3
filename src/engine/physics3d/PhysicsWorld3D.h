#pragma once
// Engine-internal: the Bullet world behind the 3D physics components. Included only by the
// 3D physics sources, never by a public header.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody3D.h"

namespace Engine {

/// A shape and whatever it reads from (a mesh's triangles, a height field's samples).
struct ShapeHolder {
    std::unique_ptr<btCollisionShape> inner;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCompoundShape> compound;  ///< Places `inner` off the object's origin.
    btCollisionShape* Shape() const { return compound ? compound.get() : inner.get(); }
};

struct Collider3D::Body {
    std::shared_ptr<ShapeHolder> shape;
    std::unique_ptr<btCollisionObject> object;  ///< A btRigidBody under a Rigidbody3D.
    Rigidbody3D* rigid = nullptr;
};

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// One Bullet world for the scene graph, stepped in the frame's physics phase. Colliders without
/// a body follow their objects before each step; bodies move their objects after it.
class PhysicsWorld3D {
public:
    PhysicsWorld3D();
    ~PhysicsWorld3D();
    static PhysicsWorld3D& Get();
    static PhysicsWorld3D* Find();

    btDiscreteDynamicsWorld& Bullet() { return *_world; }
    void Step(float dt);
    /// Puts every collider without a simulated body where its object stands now.
    void SyncStanding();
    /// Puts the collider into the world, under its object's body unless that is `leaving`.
    void Add(Collider3D& collider, const Rigidbody3D* leaving = nullptr);
    void Remove(Collider3D& collider);
    /// Makes the object's enabled collider answer to its (new or gone) body.
    void Refresh(Object& object, const Rigidbody3D* leaving = nullptr);
    static Collider3D* ColliderOf(const btCollisionObject* object);

private:
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::vector<Collider3D*> _colliders;
};

}  // namespace Engine
