/*
 * Makes the web requests behind the aggregator clients and turns explorer replies into coin
 * amounts. Get adds the configured base to a relative URL, and SelectorRequest feeds it the query
 * that SelectorUrl builds. ExplorerBalance goes to a separate service with its own key and passes
 * the reply's digits to WeiToCoins. Failures are logged and come back as an absent reply or 0.
 */
#include "nft/chains/others/Aggregator.h"

#include <cctype>

#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "foundation/debugtool/Log.h"
#include "nft/chains/NftWeb.h"
#include "nft/chains/others/ChainRecords.h"
#include "nft/chains/wax/WaxRecords.h"

namespace NFT {

float WeiToCoins(const std::string& wei) {
    constexpr long double WeiPerCoin = 1e18L;
    long double amount = 0;
    // A single character that is not a digit, even a sign or a point, makes the whole result 0; an
    // empty text gives 0 too. "1500000000000000000" gives 1.5.
    for (char c : wei) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        amount = amount * 10 + (c - '0');
    }
    return static_cast<float>(amount / WeiPerCoin);
}

namespace Aggregator {

Engine::Task<std::optional<Engine::WebResponse>> Get(std::string label, std::string url) {
    std::string base = Engine::Settings::Get(BaseSetting);
    if (Web::IsBlank(base)) {
        DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Nft, label + "no aggregator API is set");
        co_return std::nullopt;
    }
    // The relative URL is appended as it stands, so its values must be encoded beforehand, as
    // SelectorUrl does.
    std::string full = Web::WithSlash(base) + "v0.1/" + url;
    auto request = Engine::WebRequest::Get(full);
    request.SetTimeout(TimeoutSeconds);
    Engine::WebResponse reply = co_await request.Send();
    if (reply.Success()) co_return reply;
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Nft, label + reply.error + "\nURL: " + full);
    co_return std::nullopt;
}

std::string SelectorUrl(const std::string& account, const NFTTemplateInfo& info) {
    std::string url = "assets?owner=" + Web::Encode(account);
    if (!info.collection.empty()) url += "&collection_name=" + Web::Encode(info.collection);
    if (!info.schema.empty()) url += "&schema_name=" + Web::Encode(info.schema);
    // AnyTemplate means no filter, so the parameter is left out.
    if (info.template_ != NFTTemplateInfo::AnyTemplate)
        url += "&template_id=" + std::to_string(info.template_);
    return url;
}

Engine::Task<void> SelectorRequest(std::string label, std::string account, NFTTemplateInfo info) {
    auto reply = co_await Get(std::move(label), SelectorUrl(account, info));
    if (!reply) co_return;
    response setAside;
    Engine::FromJson(reply->body, setAside);
}

Engine::Task<float> ExplorerBalance(std::string address) {
    std::string base = Engine::Settings::Get(ExplorerSetting);
    Engine::Secret key = Engine::Settings::GetSecret(ExplorerKeySetting);
    if (Web::IsBlank(base)) {
        DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Nft, "No block-explorer API is set");
        co_return 0;
    }
    auto request = Engine::WebRequest::Get(
        Web::WithSlash(base) + "api?module=account&action=balance&address=" + Web::Encode(address) +
        "&tag=latest&apikey=" + Web::Encode(key.Reveal()));
    request.SetHeader("Content-Type", "application/json");
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) {
        // The key is part of the request URL, so texts that come back are stripped of it before
        // they are logged.
        Engine::Log::Info(Web::Without(reply.error, key.Reveal()));
        co_return 0;
    }
    Engine::Log::Info("Eth balance: " + Web::Without(reply.body, key.Reveal()));
    Eth::EthBalanceResponse balance;
    if (auto error = Engine::FromJson(reply.body, balance)) co_return 0;
    // The status field is not looked at; a result that holds words instead of digits becomes 0 in
    // WeiToCoins.
    co_return WeiToCoins(balance.result);
}

std::string& CachedWallet(std::string& cache, const std::string& fromRecord) {
    // Once filled, the cache wins: a later change of wallet in the record is not picked up.
    if (Web::IsBlank(cache) && !Web::IsBlank(fromRecord)) cache = fromRecord;
    return cache;
}

}  // namespace Aggregator
}  // namespace NFT
