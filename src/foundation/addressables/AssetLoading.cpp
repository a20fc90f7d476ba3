/*
 * Serves loads and instantiations through one replaceable backend, a set of three functions shared
 * by the whole program. AssetLoading checks that the function is set, calls it and returns an
 * AssetOperation, which callers poll with IsDone. The default content backend works at once, so
 * its operations are already finished when returned. Missing functions and null results make
 * Instantiate throw, while Load reports them as a failed operation.
 */
#include "foundation/addressables/AssetLoading.h"

#include <stdexcept>

#include "engine/data/Assets.h"
#include "engine/data/Content.h"

namespace Addressable {

namespace {

/// The content folder's templates and the engine's asset cache, both answering at once.
AssetLoadingBackend ContentBackend() {
    return {
        .instantiate = [](const std::string& key) -> std::shared_ptr<AssetOperation> {
            // A throw becomes a failed operation here, so LoadSceneObject sees it as a Failed
            // status and not as an exception.
            try {
                return AssetOperation::Succeeded(Engine::Content::Instantiate(key));
            } catch (const std::exception& e) {
                return AssetOperation::Failed(e.what());
            }
        },
        .load = [](const std::string& key, std::type_index type) -> std::shared_ptr<AssetOperation> {
            // May throw, as the video clip loader does for a missing file; AssetLoading::Load
            // catches it.
            auto asset = Engine::Assets::Load(type, key);
            return asset ? AssetOperation::Succeeded(std::move(asset))
                         : AssetOperation::Failed("no asset " + key);
        },
        // Assets are shared and stay cached until the next release of unused ones.
        .release = [](Engine::Object&) {},
    };
}

AssetLoadingBackend& Backend() {
    // Built on first use, so it is ready even when called during static initialization.
    static AssetLoadingBackend backend = ContentBackend();
    return backend;
}

}  // namespace

std::shared_ptr<AssetOperation> AssetOperation::Succeeded(std::shared_ptr<void> asset) {
    auto operation = std::make_shared<AssetOperation>();
    operation->status = OperationStatus::Succeeded;
    operation->percentComplete = 1;
    operation->asset = std::move(asset);
    return operation;
}

// Fills the instance and leaves the asset null; the other overload does the reverse.
std::shared_ptr<AssetOperation> AssetOperation::Succeeded(Engine::Object& instance) {
    auto operation = std::make_shared<AssetOperation>();
    operation->status = OperationStatus::Succeeded;
    operation->percentComplete = 1;
    operation->instance = instance;
    return operation;
}

std::shared_ptr<AssetOperation> AssetOperation::Failed(std::string error) {
    auto operation = std::make_shared<AssetOperation>();
    operation->status = OperationStatus::Failed;
    // A failure is also complete, so a fraction of 1 does not mean success; check the status.
    operation->percentComplete = 1;
    operation->error = std::move(error);
    return operation;
}

void AssetLoading::SetBackend(AssetLoadingBackend backend) { Backend() = std::move(backend); }
void AssetLoading::UseContent() { Backend() = ContentBackend(); }

std::shared_ptr<AssetOperation> AssetLoading::Instantiate(const std::string& key) {
    if (!Backend().instantiate) throw std::runtime_error("no asset loading is set up to instantiate " + key);
    auto operation = Backend().instantiate(key);
    // Callers use the result without a null check, so a null must not get past here.
    if (!operation) throw std::runtime_error("instantiating " + key + " started nothing");
    return operation;
}

std::shared_ptr<AssetOperation> AssetLoading::Load(const std::string& key, std::type_index type) {
    if (!Backend().load) return AssetOperation::Failed("no asset loading is set up to load " + key);
    try {
        auto operation = Backend().load(key, type);
        return operation ? operation : AssetOperation::Failed("loading " + key + " started nothing");
    } catch (const std::exception& e) {
        return AssetOperation::Failed(e.what());
    }
}

void AssetLoading::Release(Engine::Object& instance) {
    // An unset release function is simply skipped.
    if (Backend().release) Backend().release(instance);
}

}  // namespace Addressable
