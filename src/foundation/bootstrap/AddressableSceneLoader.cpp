/*
 * Turns the world's scene loads and unloads into operation objects that callers poll or wait on.
 * Each call checks its preconditions first and returns an already failed operation when they do
 * not hold. Otherwise it asks the world to act and starts a small task that marks the operation
 * succeeded once the world reports the change. The task and the caller share ownership of the
 * operation.
 */
#include "foundation/bootstrap/AddressableSceneLoader.h"

#include <filesystem>

#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

namespace Addressable {
namespace {

Engine::Task<void> WaitForLoad(std::shared_ptr<SceneOperation> operation) {
    co_await Engine::WaitUntil(
        [operation] { return Engine::World::Get().IsSceneLoaded(operation->sceneName); });
    operation->percentComplete = 1;
    operation->status = OperationStatus::Succeeded;
}

Engine::Task<void> WaitForUnload(std::shared_ptr<SceneOperation> operation) {
    co_await Engine::WaitUntil(
        [operation] { return !Engine::World::Get().IsSceneLoaded(operation->sceneName); });
    operation->percentComplete = 1;
    operation->status = OperationStatus::Succeeded;
    Engine::Assets::ReleaseUnused();
}

}  // namespace

std::shared_ptr<SceneOperation> AddressableSceneLoader::LoadSceneOperation(const std::string& sceneName,
                                                                           bool additive) {
    auto operation = std::make_shared<SceneOperation>();
    operation->sceneName = sceneName;
    std::string key = KeyPrefix + sceneName;
    // Checked before the world is asked, so a missing scene fails at once. For "Menu" the file is
    // scenes/Menu.yaml under the content root, while the prefixed key "Scenes/Menu" goes into the
    // error text.
    if (!std::filesystem::exists(Engine::Content::Root() / "scenes" / (sceneName + ".yaml"))) {
        operation->status = OperationStatus::Failed;
        operation->error = "no scene " + key;
        Engine::Log::Error("Something went wrong while loading the scene... Failed");
        return operation;
    }
    Engine::World::Get().LoadScene(sceneName, additive);
    Engine::Tasks::Adopt(WaitForLoad(operation));
    return operation;
}

std::shared_ptr<SceneOperation> AddressableSceneLoader::UnloadSceneOperation(
    const std::shared_ptr<SceneOperation>& scene) {
    auto operation = std::make_shared<SceneOperation>();
    // Null, failed, still loading and already unloaded handles all end here, so a caller can pass
    // whatever handle it holds and still get a finished operation.
    if (!scene || !scene->Succeeded() || !Engine::World::Get().IsSceneLoaded(scene->sceneName)) {
        operation->status = OperationStatus::Failed;
        operation->error = "no scene loaded to unload";
        return operation;
    }
    operation->sceneName = scene->sceneName;
    Engine::World::Get().UnloadScene(scene->sceneName);
    Engine::Tasks::Adopt(WaitForUnload(operation));
    return operation;
}

}  // namespace Addressable
