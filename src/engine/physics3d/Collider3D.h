#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;
class PhysicsWorld3D;

/// A shape in the 3D physics world at its object's transform. Without a Rigidbody3D on its
/// object it stands where the object stands (moved by hand, never by the simulation).
class Collider3D : public Component {
public:
    static void Describe(Schema<Collider3D>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// The shape's box in world space.
    Bounds WorldBounds() const;

    /// The simulation's handle of this collider (physics code only).
    struct Body;
    Body* GetBody() const { return _body.get(); }
    ~Collider3D() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Builds the shape anew after a change of its settings.
    void Rebuild();
    /// The shape in the object's local space, before its scale; null when there is nothing to hold.
    virtual std::shared_ptr<void> MakeShape(glm::vec3 scale) const = 0;

    bool _isTrigger = false;

private:
    friend class PhysicsWorld3D;
    std::shared_ptr<Body> _body;  ///< Shared only so that the header needs no Bullet type.
};

/// A box around `_center` of `_size` in local units.
class BoxCollider : public Collider3D {
public:
    static void Describe(Schema<BoxCollider>& type);
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center);
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

protected:
    std::shared_ptr<void> MakeShape(glm::vec3 scale) const override;

private:
    glm::vec3 _center{0};
    glm::vec3 _size{1};
};

/// The triangles of a mesh: the one given, or the mesh of a MeshRenderer on the same object.
class MeshCollider : public Collider3D {
public:
    static void Describe(Schema<MeshCollider>&) {}
    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }

protected:
    void Awake() override;
    std::shared_ptr<void> MakeShape(glm::vec3 scale) const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
