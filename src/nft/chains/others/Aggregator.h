#pragma once
#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"
#include "nft/data/NFTTemplateInfo.h"

/// The requests that the Ethereum, Tezos and Polygon clients share.
namespace NFT::Aggregator {

constexpr const char* BaseSetting = "rarible_url";
constexpr const char* ExplorerSetting = "etherscan_url";
constexpr const char* ExplorerKeySetting = "etherscan_api_key";
constexpr int TimeoutSeconds = 60;

/// A GET of the aggregator base, "v0.1/" and `url`; on failure `label`, the error and the URL go
/// to the NFT log group and the reply is absent.
Engine::Task<std::optional<Engine::WebResponse>> Get(std::string label, std::string url);
/// "assets?owner=" and the account, then the selector's filters that are set.
std::string SelectorUrl(const std::string& account, const NFTTemplateInfo& info);
/// The selector request: its reply is read and set aside; the result is always absent.
Engine::Task<void> SelectorRequest(std::string label, std::string account, NFTTemplateInfo info);
/// The block-explorer balance of an address, in whole coins; 0 on failure.
Engine::Task<float> ExplorerBalance(std::string address);
/// The cached wallet rule: a blank cache takes the user record's wallet once it is there.
std::string& CachedWallet(std::string& cache, const std::string& fromRecord);

}  // namespace NFT::Aggregator
