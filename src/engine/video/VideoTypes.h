#pragma once

namespace Engine {

/// Registers the video player and the video clip asset with the type registry.
void RegisterVideoTypes();

}  // namespace Engine
