/*
 * Makes the physics components known to the type registry by name and lets content name object
 * layers by word instead of number.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Content.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Component<Rigidbody2D>("Rigidbody2D");
    TypeRegistry::Component<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Component<CircleCollider2D>("CircleCollider2D");
    TypeRegistry::Component<CapsuleCollider2D>("CapsuleCollider2D");
    TypeRegistry::Component<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Component<EdgeCollider2D>("EdgeCollider2D");
    // Objects in content name their layer.
    Content::SetLayerNames([](std::string_view name) -> std::optional<int> {
        // Turns the -1 of an unknown name into an empty optional, so that it cannot pass for a
        // layer number.
        int layer = Layers::NameToLayer(name);
        return layer >= 0 ? std::optional<int>(layer) : std::nullopt;
    });
}

}  // namespace Engine
