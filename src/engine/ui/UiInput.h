#pragma once
// Engine-internal: turns window-system events into interface commands.

union SDL_Event;

namespace Engine {

/// Feeds one window event to the interface (keys, typing, mouse, touch, gamepad).
void HandleUiEvent(const SDL_Event& event);

}  // namespace Engine
