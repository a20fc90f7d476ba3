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

namespace NFT::Eth {

using Templates = std::optional<std::vector<NftTemplateObject>>;

/// Ethereum NFTs. Listings are not offered yet; the balance comes from a block explorer.
class EthNFT : public Engine::Component {
public:
    static void Describe(Engine::Schema<EthNFT>&) {}
    static constexpr const char* FailureText =
        "Something went wrong while fetching Ethereum NFT-data from Rarible: ";

    /// The cached Ethereum wallet; filled once from the user record.
    static std::string Account();
    static Engine::Task<Templates> FetchAssets(NFTTemplateInfo info);
    static Engine::Task<Templates> FetchAllAssets(std::string collectionFilter = "", std::string wallet = "");
    static Engine::Task<Templates> FetchAllAssetsInWallet(std::string wallet);
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t templateId);
    static Templates GetList(const response& reply);
    static Engine::Task<float> GetBalance(std::string wallet);
    static Engine::Task<std::optional<Engine::WebResponse>> GetRequest(std::string url, int page = 1,
                                                                       int limit = 250);

private:
    static inline std::string account;
};

}  // namespace NFT::Eth
