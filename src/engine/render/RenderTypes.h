#pragma once

namespace Engine {

/// Registers the drawing components and records (SpriteRenderer, Camera, Vignette, ...) and the
/// Texture and Sprite asset types.
void RegisterRenderTypes();

}  // namespace Engine
