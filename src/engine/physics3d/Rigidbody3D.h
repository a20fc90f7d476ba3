#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Puts its object's collider under the simulation: it falls, is pushed and moves by its velocity.
class Rigidbody3D : public Component {
public:
    static void Describe(Schema<Rigidbody3D>& type);

    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    bool IsKinematic() const { return _isKinematic; }
    float Mass() const { return _mass; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;
    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = true;
    glm::vec3 _velocity{0};  ///< Kept while the body is not in the simulation.
};

}  // namespace Engine
