#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Schema.h"
#include "nft/data/NFTTemplateInfo.h"

namespace NFT {

/// Whole coins of an amount in wei (10^18 wei to the coin) given as decimal digits; 0 when
/// the text holds no amount. Amounts outgrow every integer type, so they stay text until here.
float WeiToCoins(const std::string& wei);

/// A block-explorer balance reply; `result` keeps the digits the reply gives.
struct MaticBalanceResponse {
    static void Describe(Engine::Schema<MaticBalanceResponse>& type) {
        type.Field("status", &MaticBalanceResponse::status)
            .Field("message", &MaticBalanceResponse::message)
            .Field("result", &MaticBalanceResponse::result);
    }
    int32_t status = 0;
    std::string message;
    std::string result;  ///< The balance in wei.
};

/// The body of the NFT server's asset request.
struct NFTRequest {
    static void Describe(Engine::Schema<NFTRequest>& type) {
        type.Field("NFTTemplateInfo", &NFTRequest::NFTTemplateInfo_).Field("wallet", &NFTRequest::wallet);
    }
    NFTRequest() = default;
    NFTRequest(NFT::NFTTemplateInfo info, std::string owner)
        : NFTTemplateInfo_(std::move(info)), wallet(std::move(owner)) {}

    NFT::NFTTemplateInfo NFTTemplateInfo_;
    std::string wallet;
};

}  // namespace NFT

namespace NFT::Eth {

/// A block-explorer balance reply; `result` keeps the digits the reply gives.
struct EthBalanceResponse {
    static void Describe(Engine::Schema<EthBalanceResponse>& type) {
        type.Field("status", &EthBalanceResponse::status)
            .Field("message", &EthBalanceResponse::message)
            .Field("result", &EthBalanceResponse::result);
    }
    int32_t status = 0;
    std::string message;
    std::string result;  ///< The balance in wei.
};

}  // namespace NFT::Eth
