#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"
#include "nft/chains/wax/WaxRecords.h"
#include "nft/data/NFTTemplateInfo.h"
#include "nft/data/NftTemplateObject.h"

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

namespace NFT {

/// The Ethereum, Tezos and Polygon clients: alike but for their texts, the wallet that each
/// caches and their balances. `Client` gives `FailureText` (what its failure lines begin with) and
/// `RecordWallet()` (its wallet in the signed-in user's record, "" without one). Each client keeps
/// a cache of its own.
template <class Client>
class AggregatorClient {
public:
    using Templates = std::optional<std::vector<NftTemplateObject>>;

    /// The cached wallet; filled once from the user record, then kept.
    static std::string Account() { return Aggregator::CachedWallet(account, Client::RecordWallet()); }
    /// Sends the selector request and sets its reply aside: listings are not offered yet.
    static Engine::Task<Templates> FetchAssets(NFTTemplateInfo info) {
        co_await Aggregator::SelectorRequest(Client::FailureText, Account(), std::move(info));
        co_return std::nullopt;
    }
    static Engine::Task<Templates> FetchAllAssets(std::string = "", std::string = "") {
        co_return std::nullopt;
    }
    static Engine::Task<Templates> FetchAllAssetsInWallet(std::string) { co_return std::nullopt; }
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t) { co_return std::nullopt; }
    static Templates GetList(const response&) { return std::nullopt; }
    /// The aggregator GET; page and limit play no part.
    static Engine::Task<std::optional<Engine::WebResponse>> GetRequest(std::string url, int = 1, int = 250) {
        std::string label(Client::FailureText);
        return Aggregator::Get(std::move(label), std::move(url));
    }

private:
    static inline std::string account;
};

}  // namespace NFT
