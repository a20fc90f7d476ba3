#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Object.h"

namespace Addressable {

enum class OperationStatus { None, Succeeded, Failed };

/// One load or instantiation through the engine's asset loading; it may finish later.
struct AssetOperation {
    bool valid = true;
    OperationStatus status = OperationStatus::None;
    float percentComplete = 0;
    std::string error;
    std::shared_ptr<void> asset;           ///< A loaded asset.
    Engine::Ref<Engine::Object> instance;  ///< An instantiated object template, at the scene root.

    bool IsDone() const { return status != OperationStatus::None; }
    static std::shared_ptr<AssetOperation> Succeeded(std::shared_ptr<void> asset);
    static std::shared_ptr<AssetOperation> Succeeded(Engine::Object& instance);
    static std::shared_ptr<AssetOperation> Failed(std::string error);
};

/// What the asset loader needs of the content system; by default the content folder's templates
/// and the engine's assets.
struct AssetLoadingBackend {
    std::function<std::shared_ptr<AssetOperation>(const std::string& key)> instantiate;
    std::function<std::shared_ptr<AssetOperation>(const std::string& key, std::type_index type)> load;
    /// Lets go of what an instance holds loaded; called when a self-cleaning instance dies.
    std::function<void(Engine::Object& instance)> release;
};

class AssetLoading {
public:
    /// Replaces the content system (tests, tools); an empty member makes that kind of load fail.
    static void SetBackend(AssetLoadingBackend backend);
    /// Back to the content folder and the engine's assets.
    static void UseContent();
    /// Throws when no content system is set up to instantiate templates.
    static std::shared_ptr<AssetOperation> Instantiate(const std::string& key);
    /// A failed operation, never a throw, when nothing can load the asset.
    static std::shared_ptr<AssetOperation> Load(const std::string& key, std::type_index type);
    static void Release(Engine::Object& instance);
};

}  // namespace Addressable
