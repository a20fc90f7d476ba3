#pragma once
#include <optional>
#include <string>
#include <vector>

#include "account/kestrane/Chain.h"
#include "engine/data/Schema.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "nft/data/NftTemplateObject.h"

namespace NFT {

/// Further chains through the maker's NFT server, which nothing asks for yet.
class OtherNFT : public Engine::Component {
public:
    static void Describe(Engine::Schema<OtherNFT>&) {}
    static constexpr const char* ServerSetting = "nft_server_url";
    static constexpr int Tries = 5;
    static constexpr int TimeoutSeconds = 60;
    using Templates = std::optional<std::vector<NftTemplateObject>>;

    /// The wallet preference of a chain ("" for chains without one).
    static std::string GetWallet(Chain chain);
    /// Up to five tries of a JSON POST to the server; absent after the fifth failure.
    static Engine::Task<std::optional<Engine::WebResponse>> GetRequest(std::string url, std::string json);
    static Engine::Task<Templates> FetchAssets(NFTTemplateInfo info);
    static Engine::Task<Templates> FetchAllAssets(std::string collectionFilter = "");
    static Engine::Task<std::optional<NftTemplateObject>> GetTemplate(int32_t templateId);
    static Engine::Task<std::string> GetBalance(std::string symbol = "WAX", std::string code = "eosio.token");

    /// The chain-table balance text read with `scope` ("0" without rows, "" on error).
    static Engine::Task<std::string> TableBalance(std::string scope, std::string symbol, std::string code);
};

}  // namespace NFT
