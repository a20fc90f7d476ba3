#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "nft/chains/wax/WaxRecords.h"
#include "nft/data/Attributes.h"
#include "nft/data/NFTTemplateInfo.h"

namespace NFT {

/// One template together with the assets of it that a query returned, apart from any chain's API.
struct NftTemplateObject {
    static void Describe(Engine::Schema<NftTemplateObject>& type) {
        type.Field("Title", &NftTemplateObject::Title)
            .Field("CollectionName", &NftTemplateObject::CollectionName)
            .Field("CollectionId", &NftTemplateObject::CollectionId)
            .Field("Description", &NftTemplateObject::Description)
            .Field("IpfsHashes", &NftTemplateObject::IpfsHashes)
            .Field("TemplateInfo", &NftTemplateObject::TemplateInfo)
            .Field("assets", &NftTemplateObject::assets)
            .Field("MediaType", &NftTemplateObject::MediaType)
            .Field("Chain", &NftTemplateObject::Chain)
            .Field("Data", &NftTemplateObject::Data);
    }
    NftTemplateObject() = default;
    /// Builds the record from one AtomicAssets asset; `assets` stays empty for the caller to fill.
    explicit NftTemplateObject(const Wax::waxAssetData& asset);

    /// The media hashes among the attributes ("video", "image", "img" in any case), in their
    /// order; absent attributes give an absent result.
    static std::optional<std::vector<std::string>> GetIpfsHashes(const std::optional<Attributes>& attributes);
    /// The first "description", "desc" or "info" attribute in any case, or empty text.
    static std::string GetDescription(const std::optional<Attributes>& attributes);
    /// "\nTemplateID: " and the template id.
    std::string DisplayInfo() const;

    std::string Title;
    std::string CollectionName;  ///< Display name.
    std::string CollectionId;    ///< Name on the chain.
    std::string Description;
    std::optional<std::vector<std::string>> IpfsHashes;  ///< The scene object shows the first.
    NFTTemplateInfo TemplateInfo;
    std::vector<AssetData> assets;  ///< In reply order.
    NFTType MediaType = NFTType::Image;
    NFT::Chain Chain = NFT::Chain::Wax;
    Attributes Data;  ///< Immutable attributes first, then mutable ones.
};

}  // namespace NFT
