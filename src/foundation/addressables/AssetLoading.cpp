#include "foundation/addressables/AssetLoading.h"

#include <stdexcept>

namespace Addressable {

namespace {
AssetLoadingBackend& Backend() {
    static AssetLoadingBackend backend;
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
    operation->percentComplete = 1;
    operation->error = std::move(error);
    return operation;
}

void AssetLoading::SetBackend(AssetLoadingBackend backend) { Backend() = std::move(backend); }

std::shared_ptr<AssetOperation> AssetLoading::Instantiate(const std::string& key) {
    if (!Backend().instantiate) throw std::runtime_error("no asset loading is set up to instantiate " + key);
    auto operation = Backend().instantiate(key);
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
    if (Backend().release) Backend().release(instance);
}

}  // namespace Addressable
