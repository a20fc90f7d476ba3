#include "nft/hub/NFT.h"

#include "engine/data/Json.h"
#include "engine/host/App.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/render/Texture.h"
#include "nft/chains/NftWeb.h"
#include "nft/chains/others/EthNFT.h"
#include "nft/chains/others/TezNFT.h"
#include "nft/chains/wax/WaxNFT.h"

namespace NFT {
namespace {

/// Awaits a client's task and hands its result to the callback, also when it is absent.
template <class T, class Callback>
Engine::Task<void> Finish(Engine::Task<T> work, Callback finish) {
    T result = co_await std::move(work);
    finish(result);
}

template <class T, class Callback>
void Deliver(Engine::Task<T> work, Callback finish) {
    Engine::Tasks::Adopt(Finish(std::move(work), std::move(finish)));
}

void Open(const std::string& path) {
    std::string link = NFT::AtomicLink(path);
    if (!link.empty()) Engine::App::OpenUrl(link);
}

}  // namespace

void NFT::FetchAllAssets(Chain chain, OnFinish finish, std::string collectionFilter, std::string wallet,
                         int page, int limit, bool descOrder, AssetSort assetSort) {
    if (!finish) return;
    switch (chain) {
        case Chain::Wax:
            return Deliver(Wax::WaxNFT::FetchAllAssets(std::move(collectionFilter), std::move(wallet), page,
                                                       limit, descOrder, assetSort),
                           std::move(finish));
        case Chain::Ethereum:
            return Deliver(Eth::EthNFT::FetchAllAssets(std::move(collectionFilter), std::move(wallet)),
                           std::move(finish));
        case Chain::Tezos:
            return Deliver(Tez::TezNFT::FetchAllAssets(std::move(collectionFilter), std::move(wallet)),
                           std::move(finish));
        default:
            return;
    }
}

void NFT::FetchAssets(NFTTemplateInfo info, OnFinish finish) {
    if (!finish) return;
    switch (info.chain) {
        case Chain::Wax:
        case Chain::Ethereum:
        case Chain::Tezos:
            return Deliver(FetchAssets(std::move(info)), std::move(finish));
        default:
            return;
    }
}

Engine::Task<NFT::Templates> NFT::FetchAssets(NFTTemplateInfo info) {
    switch (info.chain) {
        case Chain::Wax:
            co_return co_await Wax::WaxNFT::FetchAssets(std::move(info));
        case Chain::Ethereum:
            co_return co_await Eth::EthNFT::FetchAssets(std::move(info));
        case Chain::Tezos:
            co_return co_await Tez::TezNFT::FetchAssets(std::move(info));
        default:
            co_return std::nullopt;
    }
}

Engine::Task<int32_t> NFT::GetTotalAssets(Chain chain, std::string wallet) {
    if (chain != Chain::Wax) co_return 0;
    co_return co_await Wax::WaxNFT::GetTotalAssets(std::move(wallet));
}

void NFT::FetchAllTemplates(Chain chain, OnFinish finish, std::string collectionFilter, std::string wallet,
                            int page, int limit) {
    if (!finish || chain != Chain::Wax) return;
    Deliver(Wax::WaxNFT::FetchAllTemplates(std::move(collectionFilter), std::move(wallet), page, limit),
            std::move(finish));
}

void NFT::FetchAllCollectionTemplates(Chain chain, OnFinish finish, std::string collectionFilter, int page,
                                      int limit) {
    if (!finish || chain != Chain::Wax) return;
    Deliver(Wax::WaxNFT::FetchAllCollectionTemplates(std::move(collectionFilter), page, limit),
            std::move(finish));
}

void NFT::GetCollection(Chain chain, OnFinishCollection finish, std::string collection) {
    if (!finish || chain != Chain::Wax) return;
    Deliver(Wax::WaxNFT::GetCollection(std::move(collection)), std::move(finish));
}

void NFT::GetCollections(Chain chain, OnFinishCollections finish, std::vector<std::string> collections) {
    if (!finish || chain != Chain::Wax) return;
    Deliver(Wax::WaxNFT::GetCollections(std::move(collections)), std::move(finish));
}

void NFT::SearchCollection(Chain chain, OnFinishCollections finish, std::string search) {
    if (!finish || chain != Chain::Wax) return;
    Deliver(Wax::WaxNFT::SearchCollections(std::move(search)), std::move(finish));
}

Engine::Task<std::optional<NftTemplateObject>> NFT::GetTemplate(int32_t templateId) {
    return Wax::WaxNFT::GetTemplate(templateId);
}

Engine::Task<float> NFT::GetBalance(Chain chain, std::string wallet) {
    switch (chain) {
        case Chain::Wax:
            co_return co_await Wax::WaxNFT::GetBalance(std::move(wallet));
        case Chain::Ethereum:
            co_return co_await Eth::EthNFT::GetBalance(std::move(wallet));
        default:
            co_return 0;
    }
}

std::string NFT::CoinId(Chain chain) {
    if (chain == Chain::Polygon) return "matic-network";
    // The enumeration's names in lower case.
    static constexpr const char* Names[] = {
        "wax",          "eos",     "ethereum", "tezos", "polygon",           "polkadot", "elrond",
        "binancechain", "cardano", "stellar",  "neo",   "hyperledgerfabric", "waves",    "cosmos",
        "ripple",       "nem",     "solana",   "hive",  "phantom",           "flow",     "immutablex"};
    auto index = static_cast<size_t>(chain);
    return index < std::size(Names) ? Names[index] : std::to_string(index);
}

Engine::Task<float> NFT::FetchCoinPrice(Chain chain) {
    std::string base = Engine::Settings::Get(CoinPriceSetting);
    if (Web::IsBlank(base)) {
        Engine::Log::Info("No coin-price API is set, so no price can be read");
        co_return 0;
    }
    auto request = Engine::WebRequest::Get(
        Web::WithSlash(base) + "api/v3/coins/markets?vs_currency=usd&ids=" + Web::Encode(CoinId(chain)));
    request.SetHeader("Content-Type", "application/json");
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) {
        Engine::Log::Info(reply.error);
        co_return 0;
    }
    // The reply is an array of the one coin asked for.
    if (reply.body.size() < 2) co_return 0;
    CoinGeckoCoinValue coin;
    if (Engine::FromJson(std::string_view(reply.body).substr(1, reply.body.size() - 2), coin)) co_return 0;
    co_return static_cast<float>(coin.current_price.value_or(0));
}

std::string NFT::AtomicLink(const std::string& path) {
    std::string base = Engine::Settings::Get(MarketplaceSetting);
    std::string link = Web::WithSlash(base) + path;
    if (Web::IsBlank(base) || !Web::IsWebLink(link)) {
        Engine::Log::Info("No marketplace web address is set, so the page is not opened");
        return {};
    }
    return link;
}

void NFT::OpenOnAtomic(const std::string& collectionTitle, int32_t templateId) {
    if (auto name = Web::Segment(collectionTitle))
        Open(fmt::format("explorer/template/{0}/{1}", *name, templateId));
}

void NFT::OpenAssetOnAtomic(const std::string& assetID) {
    if (auto id = Web::Segment(assetID)) Open("explorer/asset/" + *id);
}

void NFT::OpenCollectionOnAtomic(const std::string& collectionTitle) {
    if (auto name = Web::Segment(collectionTitle)) Open("explorer/collection/" + *name);
}

void NFT::OpenOnAtomicMarket(const std::string& collectionTitle, int32_t templateId) {
    Open(fmt::format("market?collection_name={0}&template_id={1}", Web::Encode(collectionTitle), templateId));
}

Engine::Task<std::shared_ptr<Engine::Sprite>> NFT::GetImageFromIpfs(std::string hash) {
    std::string base = Engine::Settings::Get(IpfsGatewaySetting);
    auto path = Web::SubPath(hash);
    if (Web::IsBlank(base) || !path) co_return nullptr;
    while (!base.empty() && base.back() == '/') base.pop_back();
    auto request = Engine::WebRequest::GetTexture(base + "/ipfs/" + *path);
    request.SetMaxReplyBytes(MaxImageBytes);
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) co_return nullptr;
    auto texture = Engine::Texture::Decode(reply.Bytes(), hash);
    if (!texture) co_return nullptr;
    co_return Engine::Sprite::Whole(texture.value, glm::vec2(0.5f));
}

}  // namespace NFT
