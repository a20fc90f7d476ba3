/*
 * Fetches WAX assets, templates, collections and balances and turns the JSON replies into records.
 * Most calls take one path: build a query, send it with GetRequest, parse the body with Read, then
 * shape the result, often with GetList. GetRequest draws its hosts from the static pool that
 * CheckNodes keeps, and the pool's cursor moves on with every attempt. GetTotalAssets and
 * GetBalance go round the pool and ask one configured address once. An absent list means that no
 * wallet, reply or readable body was available; an empty one means that a reply was read but gave
 * no records.
 */
#include "nft/chains/wax/WaxNFT.h"

#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/scene/Time.h"
#include "foundation/debugtool/Log.h"
#include "foundation/saving/SaveManager.h"
#include "nft/chains/NftWeb.h"

namespace NFT::Wax {
namespace {

constexpr const char* SomethingWrong = "Something wrong, i guess?";

void NftLine(const std::string& text) { DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Nft, text); }

/// Reads a reply into a record; a text that does not parse ends the operation as absent.
template <class T>
std::optional<T> Read(const std::string& body, bool general) {
    T value;
    auto error = general ? Engine::FromJsonGeneral(body, value) : Engine::FromJson(body, value);
    if (error) {
        NftLine("The NFT reply could not be read: " + *error);
        return std::nullopt;
    }
    return value;
}

AssetData AssetOf(const waxAssetData& asset) {
    int32_t issued = asset.template_ ? asset.template_->issued_supply : 0;
    int32_t max = asset.template_ ? asset.template_->max_supply : 0;
    return AssetData(asset.asset_id, asset.owner, asset.template_mint, issued, max);
}

// The nested template wins over the flat field: a template object with id 42 beside a flat
// template_id of 0 gives 42. Without the object the flat field is used.
int32_t TemplateIdOf(const waxAssetData& asset) {
    return asset.template_ ? asset.template_->template_id : asset.template_id;
}

std::string Owner(const std::string& wallet) { return wallet.empty() ? WaxNFT::Account() : wallet; }

}  // namespace

std::string endpoints::GetEndpoint() {
    if (nodeEndpoints.empty()) return {};
    // The cursor moves before it is read, and this test wraps it: with three hosts, index 2
    // becomes 3 and then 0. A single host is given each time, as index 1 wraps back to 0.
    if (++currentIndex >= static_cast<int32_t>(nodeEndpoints.size())) currentIndex = 0;
    return nodeEndpoints[static_cast<size_t>(currentIndex)];
}

std::string WaxNFT::Account() {
    auto* settings = Saving::SaveManager::SettingsSave();
    if (!settings || !settings->_user) return {};
    return settings->_user->waxWallet;
}

endpoints& WaxNFT::CheckNodes() {
    float now = static_cast<float>(Engine::Time::UnscaledNow());
    // The clock starts again with a new world; a pool from before that counts as old.
    if (!_nodes || now < _lastNodeUpdate || now - _lastNodeUpdate > PoolLifetimeSeconds) {
        // By age the pool goes only after more than 600 seconds: one built at second 100 still
        // serves at 700 and is rebuilt at 701. Changed settings take effect then, and an empty
        // list is kept just as long as a full one.
        _nodes = endpoints{Engine::Settings::GetList(NodePoolSetting), 0};
        _lastNodeUpdate = now;
    }
    return *_nodes;
}

Engine::Task<std::optional<Engine::WebResponse>> WaxNFT::GetRequest(std::string url, int page, int limit) {
    // The reference stays valid across the awaits below because the static pool is replaced by
    // assignment and not destroyed between requests.
    endpoints& nodes = CheckNodes();
    const int tries = static_cast<int>(nodes.nodeEndpoints.size());
    if (tries == 0) {
        NftLine("No AtomicAssets hosts are set, so no NFT data can be fetched");
        co_return std::nullopt;
    }
    // The number of tries is fixed at the start. The cursor is shared, so requests in flight
    // together take their hosts from it in turn.
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::string host = nodes.GetEndpoint();
        std::string full = Web::HostBase(host) + "/atomicassets/v1/" + url;
        // The suffix opens with an ampersand, so url must already hold a question mark and a
        // parameter unless NoPage is passed.
        if (page != NoPage) full += fmt::format("&page={0}&limit={1}", page, limit);
        auto request = Engine::WebRequest::Get(full);
        request.SetTimeout(RequestTimeoutSeconds);
        Engine::WebResponse reply = co_await request.Send();
        if (reply.Success()) co_return reply;
        NftLine(fmt::format(
            "Something went wrong while fetching NFT-data on EndPoint {0}: {1}\nURL: {2}\nRetry: {3}", host,
            reply.error, full, attempt));
    }
    NftLine(fmt::format("Retried NFT Fetch {0} times, and still couldn't get it :(", tries));
    co_return std::nullopt;
}

std::vector<NftTemplateObject> WaxNFT::GetList(const response& reply) {
    std::vector<NftTemplateObject> list;
    for (auto& asset : reply.data) {
        AssetData data = AssetOf(asset);
        int32_t templateId = TemplateIdOf(asset);
        bool matched = false;
        // A record is added only when no id matches, so at most one can match here. Template ids
        // 7, 9, 7 give two records, the first with two assets. This relies on the
        // NftTemplateObject constructor storing the id that TemplateIdOf gives.
        for (auto& record : list) {
            if (record.TemplateInfo.template_ == templateId) {
                record.assets.push_back(data);
                matched = true;
            }
        }
        if (!matched) {
            NftTemplateObject record(asset);
            record.assets.push_back(data);
            list.push_back(std::move(record));
        }
    }
    return list;
}

Engine::Task<Templates> WaxNFT::FetchAllAssets(std::string collectionFilter, std::string wallet, int page,
                                               int limit, bool descOrder, AssetSort assetSort) {
    std::string_view sort;
    // Runs before anything is sent, so a value outside the listed keys throws instead of reaching
    // a host as a sort parameter.
    switch (assetSort) {
        case AssetSort::AssetId:
        case AssetSort::Minted:
        case AssetSort::Updated:
        case AssetSort::Transferred:
        case AssetSort::TemplateMint:
        case AssetSort::Name:
            sort = AssetSortWord(assetSort);
            break;
        default:
            throw std::invalid_argument("assetSort is not a sort key");
    }
    if (Web::IsBlank(wallet) && Web::IsBlank(Account())) co_return std::nullopt;
    std::string url = "assets?owner=" + Web::Encode(Owner(wallet)) +
                      "&order=" + (descOrder ? "desc" : "asc") + "&sort=" + std::string(sort);
    if (!collectionFilter.empty()) url += "&collection_whitelist=" + Web::Encode(collectionFilter);
    auto reply = co_await GetRequest(url, page, limit);
    if (!reply) co_return std::nullopt;
    auto listing = Read<response>(reply->body, true);
    if (!listing) co_return std::nullopt;
    if (!listing->success || listing->data.empty()) Engine::Log::Info(SomethingWrong);
    std::vector<NftTemplateObject> result;
    // One record per asset, without the grouping of GetList: three assets of one template give
    // three records.
    for (auto& asset : listing->data) {
        NftTemplateObject record(asset);
        record.assets.push_back(AssetOf(asset));
        result.push_back(std::move(record));
    }
    co_return result;
}

Engine::Task<Templates> WaxNFT::FetchAllTemplates(std::string collectionFilter, std::string wallet, int page,
                                                  int limit) {
    if (Web::IsBlank(wallet) && Web::IsBlank(Account())) co_return std::nullopt;
    std::string url = "assets?owner=" + Web::Encode(Owner(wallet));
    if (!collectionFilter.empty()) url += "&collection_whitelist=" + Web::Encode(collectionFilter);
    auto reply = co_await GetRequest(url, page, limit);
    if (!reply) co_return std::nullopt;
    auto test = Read<response>(reply->body, true);
    if (!test) co_return std::nullopt;
    // An unsuccessful or empty reply gives an empty list, unlike an unreachable host or unreadable
    // body, which give an absent one.
    if (!test->success || test->data.empty()) co_return std::vector<NftTemplateObject>{};
    // The general reading above serves only the check; the records come from a second, plain
    // reading of the same body.
    auto plain = Read<response>(reply->body, false);
    if (!plain) co_return std::nullopt;
    co_return GetList(*plain);
}

Engine::Task<Templates> WaxNFT::FetchAllAssetsInWallet(std::string) {
    std::string account = Account();
    if (Web::IsBlank(account)) co_return std::nullopt;
    std::string url = "assets?owner=" + Web::Encode(account);
    std::vector<NftTemplateObject> result;
    // Pages count from 1, and an empty or unsuccessful page ends the loop. With 300 assets and
    // full pages of 250, three requests are made, bringing 250, 50 and 0 assets.
    for (int page = 1;; ++page) {
        auto reply = co_await GetRequest(url, page, DefaultLimit);
        // A page that cannot be fetched leaves the wallet unknown, not smaller.
        if (!reply) co_return std::nullopt;
        auto listing = Read<response>(reply->body, false);
        if (!listing) co_return std::nullopt;
        if (!listing->success || listing->data.empty()) break;
        for (auto& record : GetList(*listing)) result.push_back(std::move(record));
    }
    co_return result;
}

Engine::Task<Templates> WaxNFT::FetchAllCollectionTemplates(std::string collectionFilter, int page,
                                                            int limit) {
    auto reply =
        co_await GetRequest("templates?collection_name=" + Web::Encode(collectionFilter), page, limit);
    if (!reply) co_return std::nullopt;
    Engine::Log::Info("Templates: " + reply->body);
    auto listing = Read<response>(reply->body, true);
    if (!listing) co_return std::nullopt;
    if (!listing->success || listing->data.empty()) Engine::Log::Info(SomethingWrong);
    std::vector<NftTemplateObject> result;
    for (auto& asset : listing->data) result.emplace_back(asset);
    co_return result;
}

Engine::Task<Templates> WaxNFT::FetchAssets(NFTTemplateInfo info) {
    std::string account = Account();
    if (Web::IsBlank(account)) co_return std::nullopt;
    std::string url = "assets?owner=" + Web::Encode(account);
    // Each filter is sent only when it is set, so an info without any asks for the account's
    // assets at large. A single page is fetched, which asks for at most 250 assets.
    if (!info.collection.empty()) url += "&collection_name=" + Web::Encode(info.collection);
    if (!info.schema.empty()) url += "&schema_name=" + Web::Encode(info.schema);
    if (info.template_ != NFTTemplateInfo::AnyTemplate)
        url += "&template_id=" + std::to_string(info.template_);
    auto reply = co_await GetRequest(url, 1, DefaultLimit);
    if (!reply) co_return std::nullopt;
    auto listing = Read<response>(reply->body, true);
    if (!listing) co_return std::nullopt;
    co_return GetList(*listing);
}

Engine::Task<std::optional<NftTemplateObject>> WaxNFT::GetTemplate(int32_t templateId) {
    // A template is described by one of its assets: the query sorts by descending id and the first
    // entry is used. NoPage is passed because the url carries its own limit. A template without a
    // listed asset gives an absent result.
    auto reply = co_await GetRequest(
        fmt::format("assets?template_id={0}&limit=100&order=desc&sort=asset_id", templateId), NoPage);
    if (!reply) co_return std::nullopt;
    auto listing = Read<response>(reply->body, false);
    if (!listing || listing->data.empty()) co_return std::nullopt;
    co_return NftTemplateObject(listing->data.front());
}

Engine::Task<std::optional<collection>> WaxNFT::GetCollection(std::string collectionFilter) {
    // The name becomes part of the path, not a query value, so Segment must accept it first; a
    // refused name sends no request. NoPage is needed below because this path has no question
    // mark.
    auto name = Web::Segment(collectionFilter);
    if (!name) co_return std::nullopt;
    auto reply = co_await GetRequest("collections/" + *name, NoPage);
    if (!reply) co_return std::nullopt;
    auto one = Read<collectionResponse>(reply->body, true);
    if (!one) co_return std::nullopt;
    co_return one->data;
}

Engine::Task<std::optional<std::vector<collection>>> WaxNFT::GetCollections(std::vector<std::string> names) {
    std::string url = "collections?collection_name=" + Web::List(names);
    Engine::Log::Info(url);
    auto reply = co_await GetRequest(url, NoPage);
    if (!reply) co_return std::nullopt;
    auto many = Read<collectionsResponse>(reply->body, true);
    if (!many) co_return std::nullopt;
    co_return many->data;
}

Engine::Task<std::optional<std::vector<collection>>> WaxNFT::SearchCollections(std::string search) {
    auto reply = co_await GetRequest("collections?match=" + Web::Encode(search), 1, SearchLimit);
    if (!reply) co_return std::nullopt;
    auto many = Read<collectionsResponse>(reply->body, true);
    if (!many) co_return std::nullopt;
    co_return many->data;
}

Engine::Task<int32_t> WaxNFT::GetTotalAssets(std::string wallet) {
    if (Web::IsBlank(wallet)) co_return 0;
    // The count has its own host setting and gets a single try, outside the pool and its cursor.
    std::string host = Engine::Settings::Get(AssetCountHostSetting);
    if (Web::IsBlank(host)) {
        NftLine("No AtomicAssets host is set for asset counts");
        co_return 0;
    }
    auto request = Engine::WebRequest::Get(Web::HostBase(host) +
                                           "/atomicassets/v1/accounts?owner=" + Web::Encode(wallet));
    request.SetHeader("Content-Type", "application/json");
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) {
        Engine::Log::Info(reply.error);
        co_return 0;
    }
    auto count = Read<AssetCount>(reply.body, false);
    int32_t amount = count && !count->data.empty() ? count->data.front().assets : 0;
    Engine::Log::Info(fmt::format("Amount: {}", amount));
    co_return amount;
}

std::string WaxNFT::BalanceQuery(std::string scope, std::string symbol, std::string code) {
    PostData query;
    query.json = true;
    query.code = std::move(code);
    query.table = "accounts";
    query.scope = std::move(scope);
    // Equal bounds narrow the read to one symbol, which the limit of 1 fits. The text is copied
    // first and moved second; in the other order the copy would be taken from a moved-from string.
    query.lower_bound = symbol;
    query.upper_bound = std::move(symbol);
    query.limit = 1;
    return Engine::ToJson(query);
}

std::optional<double> WaxNFT::BalanceAmount(const std::string& balance) {
    constexpr size_t SymbolLength = 4;  // the blank and a three-letter symbol
    // A shorter text would make the unsigned subtraction below wrap round. "1.5000 WAX" has 10
    // characters, so the first 6, "1.5000", go to ParseAmount.
    if (balance.size() < SymbolLength) return std::nullopt;
    return Web::ParseAmount(std::string_view(balance).substr(0, balance.size() - SymbolLength));
}

Engine::Task<float> WaxNFT::GetBalance(std::string wallet) {
    std::string url = Engine::Settings::Get(ChainApiSetting);
    if (Web::IsBlank(url)) {
        NftLine("No WAX chain API is set, so no balance can be read");
        co_return 0;
    }
    auto request = Engine::WebRequest::Put(url, BalanceQuery(std::move(wallet), "WAX", "eosio.token"));
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) {
        Engine::Log::Info(reply.error);
        co_return 0;
    }
    auto result = Read<AccountResult>(reply.body, false);
    // An account without a token row reads as 0, as do a failed request and an amount that cannot
    // be parsed.
    if (!result || result->rows.empty()) co_return 0;
    float value = static_cast<float>(BalanceAmount(result->rows.front().balance).value_or(0));
    Engine::Log::Info(fmt::format("Amount: {}", value));
    co_return value;
}

}  // namespace NFT::Wax
