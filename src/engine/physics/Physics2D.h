#pragma once
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"

namespace Engine {

/// Where a ray or a cast shape met a collider.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    glm::vec2 point{0};
    glm::vec2 normal{0};
    float distance = 0;
    float fraction = 0;  ///< Of the cast's length.

    explicit operator bool() const { return collider.IsAlive(); }
    Collider2D* Collider() const { return collider.Get(); }
};

/// Queries of the 2D world and its settings. Queries see the world as of the last physics
/// step (or the last transform sync); whether they report triggers follows the settings.
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec2 Gravity();
    static void SetGravity(glm::vec2 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The nearest collider on the ray, within `distance` of the origin.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                LayerMask mask = LayerMask::All());
    /// Every collider on the ray, nearest first.
    static void RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit2D>& out);

    static Collider2D* OverlapPoint(glm::vec2 point, LayerMask mask = LayerMask::All());
    static Collider2D* OverlapCircle(glm::vec2 center, float radius, LayerMask mask = LayerMask::All());
    static void OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask,
                                 std::vector<Collider2D*>& out);
    /// A box of `size` turned by `angle` degrees.
    static Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angle,
                                  LayerMask mask = LayerMask::All());
    /// Sweeps a box along a direction; every collider it meets, nearest first, those it
    /// starts in at distance 0.
    static void BoxCastAll(glm::vec2 center, glm::vec2 size, float angle, glm::vec2 direction, float distance,
                           LayerMask mask, std::vector<RaycastHit2D>& out);

    /// How far drawing is between the last two physics steps (0..1), for interpolated bodies.
    static float InterpolationAlpha();
    /// Where to draw an object: its transform, shifted and turned from the last step's pose to
    /// the interpolated one of the body it moves with (when that body interpolates).
    static glm::mat4 DrawTransform(const Object& object);
};

}  // namespace Engine
