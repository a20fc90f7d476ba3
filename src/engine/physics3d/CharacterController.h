#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves an upright capsule by hand, sliding along what it meets and climbing small steps.
class CharacterController : public Component {
public:
    static void Describe(Schema<CharacterController>& type);
    ~CharacterController() override;

    /// Moves by `motion`, stopping at solid colliders and sliding along them.
    void Move(glm::vec3 motion);
    bool IsGrounded() const { return _grounded; }
    /// The last move's motion per second.
    glm::vec3 Velocity() const { return _velocity; }
    float Height() const { return _height; }
    float Radius() const { return _radius; }

    struct Capsule;

private:
    float _height = 2;
    float _radius = 0.5f;
    float _skinWidth = 0.02f;
    float _slopeLimit = 45;  ///< Degrees: steeper ground does not count as standing.
    glm::vec3 _center{0, 1, 0};
    bool _grounded = false;
    glm::vec3 _velocity{0};
    std::shared_ptr<Capsule> _capsule;
};

}  // namespace Engine
