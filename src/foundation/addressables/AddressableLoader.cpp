/*
 * Turns asset references into placed instances and shown sprites, as coroutines. LoadSceneObject
 * starts an operation through AssetLoading, waits until it is done and lets Complete place the
 * instance. SetIcon starts ShowIcon, which gets its sprite through LoadAsset, and returns without
 * waiting for it.
 */
#include "foundation/addressables/AddressableLoader.h"

#include "engine/scene/World.h"
#include "foundation/addressables/AddressableLog.h"
#include "foundation/addressables/SelfCleanup.h"

namespace Addressable {

namespace {

/// What happens when the instantiation has finished: the instance is kept and placed.
Engine::Ref<Engine::Object> Complete(const AssetOperation& operation,
                                     const Engine::Ref<Engine::Object>& parent, bool addSelfCleanup) {
    // LoadSceneObject waits for IsDone first, so from there the status is Succeeded or Failed.
    switch (operation.status) {
        case OperationStatus::Succeeded: {
            Engine::Object* instance = operation.instance.Get();
            // An operation that succeeded with an asset has no instance; that yields null without
            // a log line.
            if (!instance) return nullptr;
            if (addSelfCleanup) instance->AddComponent<SelfCleanup>();
            // The parent is looked up after the wait. Without one, the instance keeps the place
            // and position it was created with.
            if (Engine::Object* under = parent.Get()) {
                instance->SetParent(under, false);
                instance->SetLocalPosition(glm::vec3(0));
            }
            return *instance;
        }
        case OperationStatus::Failed:
            WriteLog("Failed to load the asset!!" + operation.error);
            return nullptr;
        case OperationStatus::None:
            WriteLog("Failed to load the asset??" + operation.error);
            return nullptr;
    }
    return nullptr;
}

// The parameters are taken by value because the coroutine still uses them after SetIcon has
// returned.
Engine::Task<void> ShowIcon(Engine::Ref<Engine::Object> loadingIcon, Engine::Ref<Engine::Image> image,
                            AssetReference reference) {
    loadingIcon->SetActive(true);
    image->SetColor({0, 0, 0, 0});
    auto sprite = co_await AddressableLoader::LoadAsset<Engine::Sprite>(reference, nullptr);
    image->SetSprite(std::move(sprite));
    image->SetColor({1, 1, 1, 1});
    loadingIcon->SetActive(false);
}

}  // namespace

void AddressableLoader::SetIcon(Engine::Ref<Engine::Object> loadingIcon, Engine::Ref<Engine::Image> image,
                                AssetReference reference) {
    Engine::Tasks::Adopt(ShowIcon(loadingIcon, image, std::move(reference)));
}

Engine::Task<Engine::Ref<Engine::Object>> AddressableLoader::LoadSceneObject(
    AssetReference reference, Engine::Ref<Engine::Object> parent, bool addSelfCleanup, Progress progress) {
    if (!reference) {
        WriteLog("AssetReference is null!");
        co_return nullptr;
    }
    std::shared_ptr<AssetOperation> operation;
    try {
        // Throws when no backend can instantiate or when it starts nothing; both end as a log line
        // and null.
        operation = AssetLoading::Instantiate(reference.Key());
    } catch (const std::exception& e) {
        WriteLog(std::string("Failed to find asset!\n") + e.what());
        co_return nullptr;
    }
    WriteLog("Loading asset: " + reference.ToString() + " valid: " + (operation->valid ? "True" : "False"));
    // Reported once, before the wait: 1 from the content backend, the starting fraction from a
    // slower one.
    if (progress) progress(operation->percentComplete);
    WriteLog("Loading 3");
    // The lambda's copy of the pointer shares ownership of the operation while it is polled. A
    // finished operation skips the wait.
    if (!operation->IsDone()) co_await Engine::WaitUntil([operation] { return operation->IsDone(); });
    Engine::Ref<Engine::Object> kept;
    try {
        kept = Complete(*operation, parent, addSelfCleanup);
    } catch (const std::exception& e) {
        WriteLog(std::string("Failed to find asset!\n") + e.what());
        co_return nullptr;
    }
    WriteLog("Loading 4");
    co_return kept;
}

}  // namespace Addressable
