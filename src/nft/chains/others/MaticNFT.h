#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "nft/chains/others/Aggregator.h"

namespace NFT {

/// Polygon NFTs, which nothing asks for yet; the balance comes from the block explorer.
class MaticNFT : public Engine::Component, public AggregatorClient<MaticNFT> {
public:
    static void Describe(Engine::Schema<MaticNFT>&) {}
    static constexpr const char* FailureText =
        "Something went wrong while fetching Matic NFT-data from Rarible: ";
    /// The user record's Ethereum wallet.
    static std::string RecordWallet();
    static Engine::Task<Templates> FetchAllAssets(std::string = "") { co_return std::nullopt; }
    static Engine::Task<float> GetBalance();
};

}  // namespace NFT
