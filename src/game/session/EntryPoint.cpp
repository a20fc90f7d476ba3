/*
 * Hooks in ahead of the first scene load and requests the title scene, unless it is already the
 * first scene or loaded.
 */
#include "game/session/EntryPoint.h"

#include "engine/scene/World.h"

namespace Morvanthel {

void EntryPoint::Install() { Engine::World::Get().BeforeFirstSceneLoad().push_back(&EntryPoint::Init); }

void EntryPoint::Init() {
    auto& world = Engine::World::Get();
    bool titleFirst = world.FirstSceneName() == TitleScene || world.IsSceneLoaded(TitleScene);
    if (!titleFirst) world.LoadScene(TitleScene);
}

}  // namespace Morvanthel
