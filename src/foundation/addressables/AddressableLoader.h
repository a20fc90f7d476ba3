#pragma once
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "foundation/addressables/AssetLoading.h"
#include "foundation/addressables/AssetReference.h"

namespace Addressable {

/// Instantiates object templates and loads typed assets by reference, as tasks that finish on
/// the main thread. Failures are log lines and a null result, never a thrown error.
class AddressableLoader {
public:
    using Progress = std::function<void(float)>;

    /// An instance of the referenced template, under the parent (local position zero) when one is
    /// given, with a SelfCleanup when asked; null when it cannot be had. The progress callback,
    /// when given, hears the completion fraction once.
    static Engine::Task<Engine::Ref<Engine::Object>> LoadSceneObject(AssetReference reference,
                                                                     Engine::Ref<Engine::Object> parent,
                                                                     bool addSelfCleanup, Progress progress);

    /// The referenced asset, or null when its load fails. A load that completes at once costs no frame.
    template <class T>
    static Engine::Task<std::shared_ptr<T>> LoadAsset(AssetReference reference, Progress progress);

    /// Shows the loading icon and a transparent image until the referenced sprite is in, then the
    /// sprite in opaque white with the icon hidden. Fire and forget.
    static void SetIcon(Engine::Ref<Engine::Object> loadingIcon, Engine::Ref<Engine::Image> image,
                        AssetReference reference);
};

template <class T>
Engine::Task<std::shared_ptr<T>> AddressableLoader::LoadAsset(AssetReference reference, Progress progress) {
    auto operation = AssetLoading::Load(reference.Key(), typeid(T));
    if (progress) progress(operation->percentComplete);
    while (!operation->IsDone()) co_await Engine::NextFrame();
    if (operation->status != OperationStatus::Succeeded) co_return nullptr;
    co_return std::static_pointer_cast<T>(operation->asset);
}

}  // namespace Addressable
