#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/core/CoreRecords.h"
#include "engine/data/Schema.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Core {

/// The platform server's client: form-encoded requests, each authorized by a bearer token that
/// is fetched anew, just before it, for the WAX wallet in the preferences. Keeps no state.
class VelkariAPI : public Engine::Component {
public:
    static void Describe(Engine::Schema<VelkariAPI>&) {}

    static constexpr const char* BaseEndpointSetting = "platform_server_url";
    /// The four characters put before the wallet address when the mint hash is taken.
    static constexpr const char* KeywordSetting = "platform_hash_secret";
    static constexpr const char* AuthEndpoint = "users/authWithWallet";
    static constexpr const char* StatsEndpoint = "users/account";
    static constexpr const char* MintEndpoint = "nft/mint";
    static constexpr const char* PropertyEndpoint = "v2/nft/properties?propertyId=";
    static constexpr const char* PropertyWriteEndpoint = "v2/nft/properties";
    static constexpr const char* NodeEndpoint = "game-settings/nodepoint";
    static constexpr const char* ExpEndpoint = "users/experience";
    static constexpr const char* SkillEndpoint = "users/skill";
    static constexpr const char* WaxWallet = "WaxWallet";

    /// The base URL, ending in "/".
    static std::string BaseEndpoint();

    /// The token for the stored WAX wallet, or "" on failure.
    static Engine::Task<std::string> GetTokenAsync();
    /// A form POST with the one field "data", with a fresh bearer; absent on failure.
    static Engine::Task<std::optional<Engine::WebResponse>> SendRequestAsync(std::string data,
                                                                             std::string endpoint);
    /// Fire-and-forget: `onSuccess` is called once the mint request succeeded.
    static void MintAssetAsync(std::string collection, std::string schema, int32_t templateId,
                               std::function<void()> onSuccess = {});
    static Engine::Task<accountData> GetStatsAsync();
    static Engine::Task<std::optional<std::string>> GetEndpointNodesAsync();
    static Engine::Task<std::optional<std::string>> GetPropertyAsync(std::string id);
    static void SetPropertyAsync(std::string json);
    /// Not offered by the server: false at once, nothing sent.
    static Engine::Task<bool> GetXpAsync(StatType type, int32_t amount);
    static Engine::Task<bool> GetSpAsync(SkillType type, int32_t amount);

    /// The mint task itself, for callers that wait on it.
    static Engine::Task<void> Mint(std::string collection, std::string schema, int32_t templateId,
                                   std::function<void()> onSuccess);

private:
    /// A GET of `url` with a token fetched after it is built and before it is sent.
    static Engine::Task<Engine::WebResponse> AuthorizedGet(std::string url);
};

}  // namespace Core
