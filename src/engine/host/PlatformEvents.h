#pragma once
// Engine-internal: the raw window-system events, for the engine's own input, UI and window code.
#include <SDL.h>

#include <functional>

namespace Engine::Platform {

/// Called for every window-system event, in the order joined, before the logic frame.
int AddEventHook(std::function<void(const SDL_Event&)> hook);
void RemoveEventHook(int id);

}  // namespace Engine::Platform
