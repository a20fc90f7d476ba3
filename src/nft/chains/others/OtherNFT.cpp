/*
 * Talks to the configured NFT server and to the WAX chain API, and finds a player's wallet for a
 * chain in the preferences. The fetch methods go through GetRequest, which posts with retries;
 * balances go through TableBalance, which sends one request without a retry. Server replies are
 * logged or checked but not yet turned into templates, so callers get an absent or empty result.
 */
#include "nft/chains/others/OtherNFT.h"

#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "nft/chains/NftWeb.h"
#include "nft/chains/others/ChainRecords.h"
#include "nft/chains/wax/WaxNFT.h"

namespace NFT {

std::string OtherNFT::GetWallet(Chain chain) {
    const char* key = nullptr;
    switch (chain) {
        case Chain::Wax:
            key = "WAXWallet";
            break;
        case Chain::EOS:
            key = "EOSWallet";
            break;
        case Chain::Ethereum:
            key = "ETHWallet";
            break;
        case Chain::Tezos:
            key = "TEZWallet";
            break;
        case Chain::Polygon:
            key = "PolygonWallet";
            break;
        case Chain::Solana:
            key = "SolanaWallet";
            break;
        case Chain::Flow:
        case Chain::ImmutableX:
            // These two chains have no preference key, so their wallet is always empty.
            return {};
        default:  // Polkadot to Nem, Hive and Phantom
            key = "WaxWallet";
            break;
    }
    return Engine::Preferences::GetString(key);
}

Engine::Task<std::optional<Engine::WebResponse>> OtherNFT::GetRequest(std::string url, std::string json) {
    std::string base = Engine::Settings::Get(ServerSetting);
    if (Web::IsBlank(base)) {
        Engine::Log::Info("No NFT server is set, so no NFT data can be fetched");
        co_return std::nullopt;
    }
    std::string full = Web::WithSlash(base) + url;
    // Each try builds a fresh request and follows the last at once, with no delay. The logged
    // retry number starts at 0, so the first failure reads "Retry: 0".
    for (int attempt = 0; attempt < Tries; ++attempt) {
        auto request = Engine::WebRequest::Post(full, json);
        request.SetTimeout(TimeoutSeconds);
        Engine::WebResponse reply = co_await request.Send();
        if (reply.Success()) co_return reply;
        Engine::Log::Info("Something went wrong while fetching NFT-data: " + reply.error + "\nURL: " + full +
                          "\nRetry: " + std::to_string(attempt));
    }
    Engine::Log::Info("Retried NFT Fetch " + std::to_string(Tries) + " times, and still couldn't get it :(");
    co_return std::nullopt;
}

Engine::Task<OtherNFT::Templates> OtherNFT::FetchAssets(NFTTemplateInfo info) {
    // The chain is read before info is moved into the request on the next line.
    std::string wallet = GetWallet(info.chain);
    std::string body = Engine::ToJson(NFTRequest(std::move(info), std::move(wallet)));
    Engine::Log::Info("FetchAsset\n" + body);
    auto reply = co_await GetRequest("FetchAsset", body);
    if (reply) Engine::Log::Info(reply->body);
    co_return std::nullopt;
}

// An absent result means that no reply came, or that records came which cannot be mapped; an empty
// list means that the reply was unreadable, unsuccessful or held no data.
Engine::Task<OtherNFT::Templates> OtherNFT::FetchAllAssets(std::string collectionFilter) {
    std::string url = "assets?owner=";
    if (!collectionFilter.empty()) url += "&collection_whitelist=" + Web::Encode(collectionFilter);
    auto reply = co_await GetRequest(url, "");
    if (!reply) co_return std::nullopt;
    response listing;
    if (Engine::FromJson(reply->body, listing) || !listing.success || listing.data.empty())
        co_return std::vector<NftTemplateObject>{};
    // The server's records have no mapping to template records yet.
    co_return std::nullopt;
}

Engine::Task<std::optional<NftTemplateObject>> OtherNFT::GetTemplate(int32_t) {
    co_await GetRequest("", "");
    co_return std::nullopt;
}

// Tells two kinds of nothing apart: "" when the API is unset or the request fails, "0" when a
// reply came but could not be read or has no rows. Otherwise the first row's balance is returned
// as text, and further rows are ignored.
Engine::Task<std::string> OtherNFT::TableBalance(std::string scope, std::string symbol, std::string code) {
    std::string url = Engine::Settings::Get(Wax::WaxNFT::ChainApiSetting);
    if (Web::IsBlank(url)) {
        Engine::Log::Info("No WAX chain API is set, so no balance can be read");
        co_return "";
    }
    auto request = Engine::WebRequest::Put(
        url, Wax::WaxNFT::BalanceQuery(std::move(scope), std::move(symbol), std::move(code)));
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) {
        Engine::Log::Info(reply.error);
        co_return "";
    }
    AccountResult result;
    if (Engine::FromJson(reply.body, result) || result.rows.empty()) co_return "0";
    co_return result.rows.front().balance;
}

// Leaves the scope empty and hands TableBalance's task straight to the caller, so the same "" and
// "0" results apply.
Engine::Task<std::string> OtherNFT::GetBalance(std::string symbol, std::string code) {
    return TableBalance("", std::move(symbol), std::move(code));
}

}  // namespace NFT
