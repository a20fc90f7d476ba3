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

namespace NFT::Tez {

using Templates = std::optional<std::vector<NftTemplateObject>>;

/// Tezos NFTs. Listings are not offered yet; the balance asks the WAX chain table, as Tezos has
/// no balance source here.
class TezNFT : public Engine::Component {
public:
    static void Describe(Engine::Schema<TezNFT>&) {}
    static constexpr const char* FailureText =
        "Something went wrong while fetching Tezos NFT-data from Rarible: ";

    /// The cached Tezos wallet; filled once from the user record.
    static std::string Account();
    static Engine::Task<Templates> FetchAssets(NFTTemplateInfo info);
    static Engine::Task<Templates> FetchAllAssets(std::string collectionFilter = "", std::string wallet = "");
    static Engine::Task<Templates> FetchAllAssetsInWallet(std::string wallet);
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t templateId);
    static Templates GetList(const response& reply);
    /// The balance text of the first row ("0" without rows, "" on error).
    static Engine::Task<std::string> GetBalance(std::string symbol = "WAX", std::string code = "eosio.token");
    static Engine::Task<std::optional<Engine::WebResponse>> GetRequest(std::string url, int page = 1,
                                                                       int limit = 250);

private:
    static inline std::string account;
};

}  // namespace NFT::Tez
