#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "nft/data/NFTTemplateInfo.h"

namespace NFT {

/// The direct route's mint order.
struct Mintable {
    static void Describe(Engine::Schema<Mintable>& type) {
        type.Field("authorized_minter", &Mintable::authorized_minter)
            .Field("collection_name", &Mintable::collection_name)
            .Field("schema_name", &Mintable::schema_name)
            .Field("template_id", &Mintable::template_id)
            .Field("new_asset_owner", &Mintable::new_asset_owner)
            .Field("immutable_data", &Mintable::immutable_data)
            .Field("mutable_data", &Mintable::mutable_data)
            .Field("tokens_to_back", &Mintable::tokens_to_back);
    }
    std::string authorized_minter;
    std::string collection_name;
    std::string schema_name;
    int32_t template_id = 0;
    std::string new_asset_owner;
    std::vector<std::string> immutable_data;
    std::vector<std::string> mutable_data;
    std::vector<std::string> tokens_to_back;
};

/// The token reply of the mint token service.
struct Auth {
    static void Describe(Engine::Schema<Auth>& type) {
        type.Field("access_token", &Auth::access_token).Field("token_type", &Auth::token_type);
    }
    std::string access_token;
    std::string token_type;
};

struct MintResponse {
    static void Describe(Engine::Schema<MintResponse>& type) {
        type.Field("success", &MintResponse::success).Field("details", &MintResponse::details);
    }
    bool success = false;
    std::string details;
};

/// Declared form of the token request, which goes out as form fields.
struct Credentials {
    static void Describe(Engine::Schema<Credentials>& type) {
        type.Field("username", &Credentials::username)
            .Field("password", &Credentials::password)
            .Field("grant_type", &Credentials::grant_type);
    }
    std::string username;
    std::string password;
    std::string grant_type;
};

/// Declared; not the account module's user record.
struct UserData {
    static void Describe(Engine::Schema<UserData>& type) {
        type.Field("id", &UserData::id)
            .Field("username", &UserData::username)
            .Field("wallet", &UserData::wallet)
            .Field("token", &UserData::token);
    }
    int32_t id = 0;
    std::string username;
    std::string wallet;
    std::string token;
};

/// Asks for an NFT of a template to be minted to the player: through the platform server, or
/// directly from a mint service with a password-grant token. Fire-and-forget.
class NFTMinting : public Engine::Component {
public:
    static void Describe(Engine::Schema<NFTMinting>&) {}

    static constexpr const char* TokenEndpointSetting = "mint_token_url";
    static constexpr const char* MintEndpointSetting = "mint_url";
    static constexpr const char* ServiceUserSetting = "mint_service_user";
    static constexpr const char* ServicePasswordSetting = "mint_service_password";
    static constexpr const char* MinterAccountSetting = "mint_minter_account";
    static constexpr const char* WalletPreference = "Wallet";
    static constexpr const char* ErrorEvent = "Minting-error: ";

    using Action = std::function<void()>;

    static void MintTemplate(const NFTTemplateInfo& info, Action onSuccess = {});
    /// Does nothing.
    static void MintTemplate(const std::string& collection, const std::string& schema, int32_t templateId,
                             const Action& onSuccess = {});
    static void MintApi(std::string collection, std::string schema, int32_t templateId,
                        const std::string& wallet, Action onSuccess);
    static void Auth(std::string collection, std::string schema, int32_t templateId, Action onSuccess);
    static void Mint(::NFT::Auth auth, std::string collection, std::string schema, int32_t templateId,
                     Action onSuccess);

    /// The direct route as tasks, for callers that wait on them.
    static Engine::Task<void> AuthTask(std::string collection, std::string schema, int32_t templateId,
                                       Action onSuccess);
    static Engine::Task<void> MintTask(::NFT::Auth auth, std::string collection, std::string schema,
                                       int32_t templateId, Action onSuccess);
};

}  // namespace NFT
