/*
 * Makes the 3D physics components known to the type registry, each under a string name.
 */
#include "engine/data/Schema.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/physics3d/Terrain.h"

namespace Engine {

void RegisterPhysics3DTypes() {
    TypeRegistry::Component<BoxCollider>("BoxCollider");
    TypeRegistry::Component<MeshCollider>("MeshCollider");
    TypeRegistry::Component<TerrainCollider>("TerrainCollider");
    // This name differs from the class name, unlike the others here, so data has to say
    // "Rigidbody".
    TypeRegistry::Component<Rigidbody3D>("Rigidbody");
    TypeRegistry::Component<CharacterController>("CharacterController");
    TypeRegistry::Component<Terrain>("Terrain");
}

}  // namespace Engine
