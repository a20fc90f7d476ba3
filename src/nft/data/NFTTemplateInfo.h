#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Schema.h"
#include "nft/data/NftEnums.h"

namespace NFT {

/// Selects the NFTs of one template; -1 and empty texts leave that filter out.
struct NFTTemplateInfo {
    static void Describe(Engine::Schema<NFTTemplateInfo>& type) {
        type.Field("template", &NFTTemplateInfo::template_)
            .Field("schema", &NFTTemplateInfo::schema)
            .Field("collection", &NFTTemplateInfo::collection)
            .Field("chain", &NFTTemplateInfo::chain);
    }
    /// A template id that selects any template.
    static constexpr int32_t AnyTemplate = -1;

    NFTTemplateInfo() = default;
    NFTTemplateInfo(int32_t templateId, std::string schemaName, std::string collectionName, Chain onChain)
        : template_(templateId),
          schema(std::move(schemaName)),
          collection(std::move(collectionName)),
          chain(onChain) {}

    int32_t template_ = AnyTemplate;
    std::string schema;      ///< Schema name; empty selects any.
    std::string collection;  ///< Collection name as the chain knows it; empty selects any.
    Chain chain = Chain::Wax;
};

/// One owned asset of a template.
struct AssetData {
    static void Describe(Engine::Schema<AssetData>& type) {
        type.Field("assetID", &AssetData::assetID)
            .Field("owner", &AssetData::owner)
            .Field("mint", &AssetData::mint)
            .Field("issuedSupply", &AssetData::issuedSupply)
            .Field("maxSupply", &AssetData::maxSupply);
    }
    AssetData() = default;
    AssetData(std::string id, std::string account, int32_t mintNumber, int32_t issued, int32_t max)
        : assetID(std::move(id)),
          owner(std::move(account)),
          mint(mintNumber),
          issuedSupply(issued),
          maxSupply(max) {}

    std::string assetID;  ///< Decimal digits as text.
    std::string owner;
    int32_t mint = 0;  ///< 1 is the first minted.
    int32_t issuedSupply = 0;
    int32_t maxSupply = 0;
};

}  // namespace NFT
