#pragma once

namespace Engine {

/// Registers the input components and records with the type registry.
void RegisterInputTypes();

}  // namespace Engine
