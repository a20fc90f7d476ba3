#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "nft/chains/others/Aggregator.h"

namespace NFT::Tez {

/// Tezos NFTs. Listings are not offered yet; the balance asks the WAX chain table, as Tezos has
/// no balance source here.
class TezNFT : public Engine::Component, public AggregatorClient<TezNFT> {
public:
    static void Describe(Engine::Schema<TezNFT>&) {}
    static constexpr const char* FailureText =
        "Something went wrong while fetching Tezos NFT-data from Rarible: ";
    static std::string RecordWallet();
    /// Sends the template request and releases its reply unread: there is no Tezos template record yet.
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t templateId);
    /// The balance text of the first row ("0" without rows, "" on error).
    static Engine::Task<std::string> GetBalance(std::string symbol = "WAX", std::string code = "eosio.token");
};

}  // namespace NFT::Tez
