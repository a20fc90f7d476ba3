#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "nft/chains/wax/WaxRecords.h"
#include "nft/data/NftTemplateObject.h"

namespace NFT {

/// Polygon NFTs, which nothing asks for yet; the balance comes from the block explorer.
class MaticNFT : public Engine::Component {
public:
    static void Describe(Engine::Schema<MaticNFT>&) {}
    static constexpr const char* FailureText =
        "Something went wrong while fetching Matic NFT-data from Rarible: ";
    using Templates = std::optional<std::vector<NftTemplateObject>>;

    /// The cached Ethereum wallet; filled once from the user record.
    static std::string Account();
    static Engine::Task<Templates> FetchAssets(NFTTemplateInfo info);
    static Engine::Task<Templates> FetchAllAssets(std::string collectionFilter = "");
    static Engine::Task<Templates> FetchAllAssetsInWallet(std::string wallet);
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t templateId);
    static Templates GetList(const response& reply);
    static Engine::Task<float> GetBalance();
    static Engine::Task<std::optional<Engine::WebResponse>> GetRequest(std::string url, int page = 1,
                                                                       int limit = 250);

private:
    static inline std::string account;
};

}  // namespace NFT
