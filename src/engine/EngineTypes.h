#pragma once

namespace Engine {

/// Registers every component, record and asset type of the engine, and its asset loaders.
void RegisterEngineTypes();

}  // namespace Engine
