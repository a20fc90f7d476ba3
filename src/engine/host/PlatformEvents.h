#pragma once
// Engine-internal: the raw window-system events, for the engine's own input, UI and window code.
#include <SDL2/SDL.h>

#include <functional>

namespace Engine::Platform {

/// Called for every window-system event, in the order joined, before the logic frames that follow.
/// A hook may add or remove hooks; one added during an event sees the next event.
int AddEventHook(std::function<void(const SDL_Event&)> hook);
void RemoveEventHook(int id);
/// Hands one event to every hook (the window's loop calls this).
void DispatchEvent(const SDL_Event& event);

}  // namespace Engine::Platform
