#include "engine/host/PlatformEvents.h"

#include <vector>

#include "engine/scene/World.h"

namespace Engine::Platform {
namespace {

struct Hook {
    int id;
    std::function<void(const SDL_Event&)> call;
};

struct Hooks {
    std::vector<Hook> list;
    int nextId = 1;
    int dispatching = 0;
    bool removed = false;
};

Hooks& All() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

int AddEventHook(std::function<void(const SDL_Event&)> hook) {
    auto& hooks = All();
    hooks.list.push_back({hooks.nextId, std::move(hook)});
    return hooks.nextId++;
}

void RemoveEventHook(int id) {
    auto& hooks = All();
    for (auto& hook : hooks.list)
        if (hook.id == id) {
            // Emptied now and erased after the event, so that a running dispatch keeps its place.
            hook.call = nullptr;
            hooks.removed = true;
        }
    if (!hooks.dispatching) std::erase_if(hooks.list, [](const Hook& h) { return !h.call; });
}

void DispatchEvent(const SDL_Event& event) {
    auto& hooks = All();
    ++hooks.dispatching;
    size_t count = hooks.list.size();
    for (size_t i = 0; i < count && i < hooks.list.size(); ++i) {
        if (!hooks.list[i].call) continue;
        // Copied, so that the hook may remove itself while it runs.
        auto call = hooks.list[i].call;
        World::Guarded(nullptr, [&] { call(event); });
    }
    if (--hooks.dispatching == 0 && hooks.removed) {
        std::erase_if(hooks.list, [](const Hook& h) { return !h.call; });
        hooks.removed = false;
    }
}

}  // namespace Engine::Platform
