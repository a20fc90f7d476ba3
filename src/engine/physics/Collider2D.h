#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Object;
class Rigidbody2D;
class PhysicsWorld2D;

/// One piece of a collider's outline in its object's own frame (before the object's scale).
struct ColliderShape {
    enum class Kind { Circle, Polygon, Capsule, Chain };
    Kind kind = Kind::Polygon;
    glm::vec2 center{0};  ///< Circles.
    float radius = 0;     ///< Circles and capsules; for polygons a rounding around the outline.
    /// Convex polygons (at most 8 points), the two end centres of a capsule, a chain's points.
    std::vector<glm::vec2> points;
    bool loop = false;  ///< Chains that close.
};

/// A 2D collider on an object's layer. It moves with the nearest Rigidbody2D on its object or
/// above it; without one it stands in place and follows its transform when moved by hand.
/// Physics callbacks reach the components of the collider's own object.
class Collider2D : public Component {
public:
    static void Describe(Schema<Collider2D>& type);
    ~Collider2D() override;

    glm::vec2 Offset() const { return _offset; }
    void SetOffset(glm::vec2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    /// The body it moves with, or null when it stands on its own.
    Rigidbody2D* AttachedRigidbody() const;
    /// World-space bounds of its outline; empty while it is disabled.
    Rect Bounds() const;
    bool OverlapPoint(glm::vec2 point) const;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    /// Fills the outline in the object's frame, offset included.
    virtual void Outline(std::vector<ColliderShape>& out) const = 0;
    /// Rebuilds the outline after a change of size or shape.
    void Rebuild();

private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    void Attach();
    void Detach();
    void CreateFixtures(b2Body& body);
    void DestroyFixtures();
    /// The map from the object's frame to its body's frame, as a 2x3 matrix by columns.
    void ComputeFrame(float frame[6]) const;
    Object& BodyObject() const;
    /// The nearest enabled Rigidbody2D on its object or above it.
    Rigidbody2D* FindBody() const;

    glm::vec2 _offset{0};
    bool _isTrigger = false;
    float _density = 1;
    float _friction = 0.4f;
    float _bounciness = 0;

    std::vector<b2Fixture*> _fixtures;
    std::vector<int> _shelfProxies;  ///< For a standing trigger: each fixture's place in its tree.
    b2Body* _attachedTo = nullptr;
    Handle _body;           ///< The Rigidbody2D it moves with; empty when it stands on its own.
    bool _ownBody = false;  ///< Uses a standing body made for its object.
    int _layer = 0;         ///< The layer its fixtures were filtered with.
    float _frame[6] = {1, 0, 0, 1, 0, 0};  ///< Object frame to body frame when built.
    int _triggerIndex = -1;                ///< Place in the physics world's trigger list.
    bool _moved = false;                   ///< Waits for its pairs to be looked for again.
    bool _watching = false;                ///< Its object reports changes to the world.
    uint32_t _transformSeen = 0;           ///< Its object's transform version when last synced.
};

/// A contact point of a collision, in world space.
struct ContactPoint2D {
    glm::vec2 point{0};
    glm::vec2 normal{0};  ///< From the other collider towards this one's.
};

/// What a collision callback is told. `collider` is the other object's collider,
/// `otherCollider` the one of the object being called.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;  ///< The other collider's body, absent for one standing alone.
    glm::vec2 relativeVelocity{0};
    int contactCount = 0;
    ContactPoint2D contacts[2];

    Collider2D& Collider() const { return *collider; }
    Object& GetObject() const;
};

/// An axis-aligned box (rotated with its object).
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Schema<BoxCollider2D>& type);
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size);

protected:
    void Outline(std::vector<ColliderShape>& out) const override;

private:
    glm::vec2 _size{1};
    float _edgeRadius = 0;
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Schema<CircleCollider2D>& type);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void Outline(std::vector<ColliderShape>& out) const override;

private:
    float _radius = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

template <>
struct EnumNames<CapsuleDirection2D> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{{"Vertical", 0}, {"Horizontal", 1}};
        return names;
    }
};

/// A box with round ends along its long side.
class CapsuleCollider2D : public Collider2D {
public:
    static void Describe(Schema<CapsuleCollider2D>& type);
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size);

protected:
    void Outline(std::vector<ColliderShape>& out) const override;

private:
    glm::vec2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

/// A closed outline of any shape; concave outlines are split into triangles.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Schema<PolygonCollider2D>& type);
    const std::vector<glm::vec2>& Points() const { return _points; }
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void Outline(std::vector<ColliderShape>& out) const override;

private:
    std::vector<glm::vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// An open line of segments (ground, walls); it has no inside.
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(Schema<EdgeCollider2D>& type);
    const std::vector<glm::vec2>& Points() const { return _points; }
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void Outline(std::vector<ColliderShape>& out) const override;

private:
    std::vector<glm::vec2> _points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Engine
