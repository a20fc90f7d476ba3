#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "nft/chains/others/Aggregator.h"

namespace NFT::Eth {

/// Ethereum NFTs. Listings are not offered yet; the balance comes from a block explorer.
class EthNFT : public Engine::Component, public AggregatorClient<EthNFT> {
public:
    static void Describe(Engine::Schema<EthNFT>&) {}
    static constexpr const char* FailureText =
        "Something went wrong while fetching Ethereum NFT-data from Rarible: ";
    static std::string RecordWallet();
    static Engine::Task<float> GetBalance(std::string wallet);
};

}  // namespace NFT::Eth
