/*
 * Routes platform events to HandleUiEvent through one hook; the static handle, once nonzero, stops
 * a second registration.
 */
#include "engine/host/PlatformEvents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInput.h"

namespace Engine {

void EventSystem::ConnectPlatformEvents() {
    static int hook = 0;
    if (!hook) hook = Platform::AddEventHook([](const SDL_Event& event) { HandleUiEvent(event); });
}

}  // namespace Engine
