#pragma once
#include <glm/glm.hpp>
#include <limits>
#include <optional>

#include "engine/physics/Layers.h"

namespace Engine {

class Collider3D;

struct RaycastHit3D {
    Collider3D* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

/// Queries of the 3D physics world. Triggers are never hit by rays.
class Physics3D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);
    /// The nearest collider on the mask's layers that the ray meets within `distance`.
    static std::optional<RaycastHit3D> Raycast(glm::vec3 origin, glm::vec3 direction,
                                               float distance = Infinity, LayerMask mask = LayerMask::All());
};

void RegisterPhysics3DTypes();

}  // namespace Engine
