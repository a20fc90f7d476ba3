#pragma once
#include <memory>
#include <string>

#include "foundation/addressables/AssetLoading.h"

namespace Addressable {

/// A scene load or unload that finishes on a later frame.
struct SceneOperation {
    OperationStatus status = OperationStatus::None;
    float percentComplete = 0;
    std::string sceneName;
    std::string error;
    bool IsDone() const { return status != OperationStatus::None; }
    bool Succeeded() const { return status == OperationStatus::Succeeded; }
};

/// Loads and unloads content scenes by name under the key prefix "Scenes/".
class AddressableSceneLoader {
public:
    static constexpr const char* KeyPrefix = "Scenes/";

    /// Starts loading a scene, additively or alone; it is active once loaded. A scene that
    /// content does not hold fails, with a log line.
    static std::shared_ptr<SceneOperation> LoadSceneOperation(const std::string& sceneName, bool additive);
    /// Starts unloading what a load brought; unused assets are let go once it is gone.
    static std::shared_ptr<SceneOperation> UnloadSceneOperation(const std::shared_ptr<SceneOperation>& scene);
};

}  // namespace Addressable
