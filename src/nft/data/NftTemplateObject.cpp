#include "nft/data/NftTemplateObject.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace NFT {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> names) {
    std::string lower = Lower(key);
    return std::find(names.begin(), names.end(), lower) != names.end();
}

/// Adds or replaces: a mutable attribute overrides an immutable one of the same key.
void Merge(Attributes& into, const std::optional<Attributes>& from) {
    if (!from) return;
    for (auto& [key, value] : *from) {
        auto same = std::find_if(into.begin(), into.end(), [&](auto& entry) { return entry.first == key; });
        if (same != into.end())
            same->second = value;
        else
            into.emplace_back(key, value);
    }
}

}  // namespace

NftTemplateObject::NftTemplateObject(const Wax::waxAssetData& asset) {
    Title = asset.name;
    int32_t templateId = asset.template_ ? asset.template_->template_id : asset.template_id;
    std::string collectionId = asset.collection ? asset.collection->collection_name : std::string();
    TemplateInfo = NFTTemplateInfo(templateId, asset.schema ? asset.schema->schema_name : std::string(),
                                   collectionId, NFT::Chain::Wax);
    if (asset.data) {
        IpfsHashes =
            std::vector<std::string>{!asset.data->video.empty() ? asset.data->video : asset.data->img};
        Description = asset.data->Description;
    }
    if (!IpfsHashes) IpfsHashes = GetIpfsHashes(asset.immutable_data);
    if (Description.empty()) Description = GetDescription(asset.immutable_data);
    CollectionName = asset.collection ? asset.collection->name : std::string();
    CollectionId = collectionId;
    Chain = NFT::Chain::Wax;
    Merge(Data, asset.immutable_data);
    Merge(Data, asset.mutable_data);
}

std::optional<std::vector<std::string>> NftTemplateObject::GetIpfsHashes(
    const std::optional<Attributes>& attributes) {
    if (!attributes) return std::nullopt;
    std::vector<std::string> hashes;
    for (auto& [key, value] : *attributes)
        if (IsOneOf(key, {"video", "image", "img"})) hashes.push_back(AttributeText(value));
    return hashes;
}

std::string NftTemplateObject::GetDescription(const std::optional<Attributes>& attributes) {
    if (!attributes) return {};
    for (auto& [key, value] : *attributes)
        if (IsOneOf(key, {"description", "desc", "info"})) return AttributeText(value);
    return {};
}

std::string NftTemplateObject::DisplayInfo() const {
    return fmt::format("\nTemplateID: {}", TemplateInfo.template_);
}

}  // namespace NFT
