#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "nft/chains/wax/WaxRecords.h"
#include "nft/data/NftEnums.h"
#include "nft/data/NftTemplateObject.h"

namespace NFT::Wax {

/// The pool of AtomicAssets hosts and the cursor that walks it.
struct endpoints {
    std::vector<std::string> nodeEndpoints;
    int32_t currentIndex = 0;

    /// Moves the cursor on, wrapping to 0, and gives that host: right after a rebuild the
    /// second host answers first and the first comes last.
    std::string GetEndpoint();
};

using Templates = std::optional<std::vector<NftTemplateObject>>;

/// Reads WAX NFTs through the public AtomicAssets API, spreading requests over a pool of hosts
/// and moving on when one fails. All state is static: one pool and one cursor for the program.
class WaxNFT : public Engine::Component {
public:
    static void Describe(Engine::Schema<WaxNFT>&) {}

    static constexpr const char* NodePoolSetting = "atomic_hosts";
    static constexpr const char* AssetCountHostSetting = "atomic_count_host";
    static constexpr const char* ChainApiSetting = "wax_chain_url";
    /// Seconds of real time after which the pool is built afresh.
    static constexpr double PoolLifetimeSeconds = 600;
    static constexpr int RequestTimeoutSeconds = 60;
    static constexpr int DefaultLimit = 250;
    static constexpr int SearchLimit = 25;
    /// A page of -1 sends no page suffix.
    static constexpr int NoPage = -1;

    /// The signed-in user's WAX wallet, read afresh from the local settings record.
    static std::string Account();

    static Engine::Task<Templates> FetchAllAssets(std::string collectionFilter = "", std::string wallet = "",
                                                  int page = 1, int limit = DefaultLimit,
                                                  bool descOrder = false,
                                                  AssetSort assetSort = AssetSort::AssetId);
    static Engine::Task<Templates> FetchAllAssetsInWallet(std::string wallet = "");
    static Engine::Task<Templates> FetchAllTemplates(std::string collectionFilter = "",
                                                     std::string wallet = "", int page = 1,
                                                     int limit = DefaultLimit);
    static Engine::Task<Templates> FetchAllCollectionTemplates(std::string collectionFilter = "",
                                                               int page = 1, int limit = DefaultLimit);
    static Engine::Task<Templates> FetchAssets(NFTTemplateInfo info);
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t templateId);
    static Engine::Task<std::optional<collection>> GetCollection(std::string collectionFilter = "");
    static Engine::Task<std::optional<std::vector<collection>>> GetCollections(
        std::vector<std::string> names);
    static Engine::Task<std::optional<std::vector<collection>>> SearchCollections(std::string search);
    static Engine::Task<int32_t> GetTotalAssets(std::string wallet);
    static Engine::Task<float> GetBalance(std::string wallet);

    /// Makes sure the pool is fresh.
    static endpoints& CheckNodes();
    /// The reply of the first host that answers without error, or absent after one try per host.
    static Engine::Task<std::optional<Engine::WebResponse>> GetRequest(std::string url, int page = 1,
                                                                       int limit = DefaultLimit);
    /// Groups a reply's assets by template, in the order templates are first met.
    static std::vector<NftTemplateObject> GetList(const response& reply);
    /// The pool in use, absent before the first request.
    static const std::optional<endpoints>& Nodes() { return _nodes; }

    /// The chain-table body of a token balance read.
    static std::string BalanceQuery(std::string scope, std::string symbol, std::string code);
    /// The amount of a balance text such as "1.5000 WAX", or absent.
    static std::optional<double> BalanceAmount(const std::string& balance);

private:
    static inline std::optional<endpoints> _nodes;
    static inline float _lastNodeUpdate = 0;
};

}  // namespace NFT::Wax
