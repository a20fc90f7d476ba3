#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

class Collider2D;
class PhysicsWorld2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<BodyType2D> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
        return names;
    }
};

/// A simulated 2D body. Colliders on its object and on children without a body of their own
/// move with it. The body drives its object's transform after each physics step; moving the
/// transform by hand teleports the body at the next step.
class Rigidbody2D : public Component {
public:
    static void Describe(Schema<Rigidbody2D>& type);
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(BodyType2D type);
    bool IsKinematic() const { return _bodyType == BodyType2D::Kinematic; }
    /// A body that is not simulated takes no part in contacts, triggers or queries.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return _linearDrag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);
    bool Interpolate() const { return _interpolate; }
    void SetInterpolate(bool interpolate) { _interpolate = interpolate; }

    /// World position and rotation (degrees) of the body as simulated.
    glm::vec2 Position() const;
    float Rotation() const;
    glm::vec2 Velocity() const;
    /// Setting a velocity other than zero wakes a sleeping body.
    void SetVelocity(glm::vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Moves the body to a point during the next physics step. A dynamic or kinematic body
    /// travels there, colliding on the way, and keeps the velocity it had before.
    void MovePosition(glm::vec2 position);
    void MoveRotation(float degrees);
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

    /// A body put to sleep stays where it is, with no velocity and whatever the gravity or
    /// the bodies that push it, until WakeUp or a velocity, force or move is given to it.
    void Sleep();
    void WakeUp();
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }

    /// Pose for drawing between two physics steps: alpha 0 is the step before, 1 the last step.
    /// Without interpolation this is the last step's pose.
    glm::vec2 InterpolatedPosition(float alpha) const;
    float InterpolatedRotation(float alpha) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;

    void CreateBody();
    void DestroyBody();
    void UpdateMass();
    /// Its colliders look for their standing pairs again (after a change of type or simulation).
    void MarkColliders();
    /// Notes the layers of the fixtures on its body again.
    void NoteLayers();
    void SetSleepHeld(bool held);

    // First: a steering component names this one its companion, and the physics step's pass
    // asks for these with the component's flags.
    b2Body* _body = nullptr;
    int _index =
        -1;  ///< Place in the physics world's body list, next to the body for the calls that need both.
    bool _sleepHeld = false;  ///< Put to sleep by Sleep(); nothing but a wake moves it.
    bool _fixedRotation = false;
    /// The rotation written to the transform last; what a step reads for every body lies in
    /// the physics world's body list.
    glm::quat _writtenRotation{1, 0, 0, 0};
    glm::vec2 _sleepPosition{0};
    float _sleepAngle = 0;

    BodyType2D _bodyType = BodyType2D::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _simulated = true;
    bool _interpolate = true;
    std::vector<Handle> _colliders;
    glm::vec2 _velocity{0};  ///< Kept while there is no body yet.
    float _angularVelocity = 0;
};

}  // namespace Engine
