#pragma once

namespace Engine {

/// Registers the audio components and assets with the type registry.
void RegisterAudioTypes();

}  // namespace Engine
