#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/kestrane/Chain.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "nft/chains/wax/WaxRecords.h"
#include "nft/data/NftEnums.h"
#include "nft/data/NftTemplateObject.h"

namespace NFT {

/// One coin of the price reply; only `current_price` is used. The reply gives `id` as text and
/// numbers that may be null or outgrow 32 bits, so those fields take what comes.
struct CoinGeckoCoinValue {
    static void Describe(Engine::Schema<CoinGeckoCoinValue>& type) {
        type.Field("id", &CoinGeckoCoinValue::id)
            .Field("symbol", &CoinGeckoCoinValue::symbol)
            .Field("name", &CoinGeckoCoinValue::name)
            .Field("image", &CoinGeckoCoinValue::image)
            .Field("current_price", &CoinGeckoCoinValue::current_price)
            .Field("market_cap", &CoinGeckoCoinValue::market_cap)
            .Field("market_cap_rank", &CoinGeckoCoinValue::market_cap_rank);
    }
    std::string id;
    std::string symbol;
    std::string name;
    std::string image;
    std::optional<double> current_price;
    std::optional<double> market_cap;
    std::optional<int32_t> market_cap_rank;
};

/// The one entry point for reading NFTs: dispatches an operation to its chain's client, looks up
/// coin prices, opens marketplace pages and turns an IPFS hash into a sprite. Keeps no state.
class NFT : public Engine::Component {
public:
    static void Describe(Engine::Schema<NFT>&) {}

    using Templates = std::optional<std::vector<NftTemplateObject>>;
    using OnFinish = std::function<void(const Templates& assets)>;
    using OnFinishCollection = std::function<void(const std::optional<Wax::collection>& collection)>;
    using OnFinishCollections =
        std::function<void(const std::optional<std::vector<Wax::collection>>& collection)>;
    using OnBalanceGet = std::function<void(const std::string& s)>;

    static constexpr const char* CoinPriceSetting = "coingecko_url";
    static constexpr const char* MarketplaceSetting = "atomichub_url";
    static constexpr const char* IpfsGatewaySetting = "ipfs_gateway_url";
    /// The largest picture taken from a gateway.
    static constexpr size_t MaxImageBytes = size_t(16) << 20;

    static void FetchAllAssets(Chain chain, OnFinish finish, std::string collectionFilter = "",
                               std::string wallet = "", int page = 1, int limit = 250, bool descOrder = true,
                               AssetSort assetSort = AssetSort::AssetId);
    static void FetchAssets(NFTTemplateInfo info, OnFinish finish);
    static Engine::Task<Templates> FetchAssets(NFTTemplateInfo info);
    static Engine::Task<int32_t> GetTotalAssets(Chain chain, std::string wallet);
    static void FetchAllTemplates(Chain chain, OnFinish finish, std::string collectionFilter = "",
                                  std::string wallet = "", int page = 1, int limit = 250);
    static void FetchAllCollectionTemplates(Chain chain, OnFinish finish, std::string collectionFilter,
                                            int page = 1, int limit = 250);
    static void GetCollection(Chain chain, OnFinishCollection finish, std::string collection);
    static void GetCollections(Chain chain, OnFinishCollections finish, std::vector<std::string> collections);
    static void SearchCollection(Chain chain, OnFinishCollections finish, std::string search);
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t templateId);
    static Engine::Task<float> GetBalance(Chain chain, std::string wallet);
    /// The coin's price in US dollars; 0 on failure.
    static Engine::Task<float> FetchCoinPrice(Chain chain);

    static void OpenOnAtomic(const std::string& collectionTitle, int32_t templateId);
    static void OpenAssetOnAtomic(const std::string& assetID);
    static void OpenCollectionOnAtomic(const std::string& collectionTitle);
    static void OpenOnAtomicMarket(const std::string& collectionTitle, int32_t templateId);
    /// The marketplace link that each Open operation opens ("" when it opens none).
    static std::string AtomicLink(const std::string& path);

    /// A sprite over the whole downloaded picture, pivot at its centre; absent when the hash is
    /// empty or the download fails, is too big or is no picture. Nothing is cached.
    static Engine::Task<std::shared_ptr<Engine::Sprite>> GetImageFromIpfs(std::string hash);

    /// The coin id that the price API knows a chain by.
    static std::string CoinId(Chain chain);
};

}  // namespace NFT
