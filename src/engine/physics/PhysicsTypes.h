#pragma once

namespace Engine {

/// Registers the 2D physics components (Rigidbody2D and the colliders) by name.
void RegisterPhysicsTypes();

}  // namespace Engine
