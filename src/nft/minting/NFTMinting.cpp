#include "nft/minting/NFTMinting.h"

#include "account/core/VelkariAPI.h"
#include "engine/data/Json.h"
#include "engine/host/Analytics.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "nft/chains/NftWeb.h"

namespace NFT {
namespace {

/// The direct route needs both services; without one of them nothing is sent.
bool HasEndpoints(bool withToken) {
    bool missing = Web::IsBlank(Engine::Settings::Get(NFTMinting::MintEndpointSetting)) ||
                   (withToken && Web::IsBlank(Engine::Settings::Get(NFTMinting::TokenEndpointSetting)));
    if (missing) Engine::Log::Warning("No mint service is set, so the mint order is not sent");
    return !missing;
}

}  // namespace

void NFTMinting::MintTemplate(const NFTTemplateInfo& info, Action onSuccess) {
    MintApi(info.collection, info.schema, info.template_, Engine::Preferences::GetString(WalletPreference),
            std::move(onSuccess));
}

void NFTMinting::MintTemplate(const std::string&, const std::string&, int32_t, const Action&) {}

void NFTMinting::MintApi(std::string collection, std::string schema, int32_t templateId, const std::string&,
                         Action onSuccess) {
    Core::VelkariAPI::MintAssetAsync(std::move(collection), std::move(schema), templateId,
                                     std::move(onSuccess));
}

void NFTMinting::Auth(std::string collection, std::string schema, int32_t templateId, Action onSuccess) {
    Engine::Tasks::Adopt(
        AuthTask(std::move(collection), std::move(schema), templateId, std::move(onSuccess)));
}

void NFTMinting::Mint(::NFT::Auth auth, std::string collection, std::string schema, int32_t templateId,
                      Action onSuccess) {
    Engine::Tasks::Adopt(MintTask(std::move(auth), std::move(collection), std::move(schema), templateId,
                                  std::move(onSuccess)));
}

Engine::Task<void> NFTMinting::AuthTask(std::string collection, std::string schema, int32_t templateId,
                                        Action onSuccess) {
    if (!HasEndpoints(true)) co_return;
    auto request = Engine::WebRequest::PostForm(
        Engine::Settings::Get(TokenEndpointSetting),
        {{"username", Engine::Settings::Get(ServiceUserSetting)},
         {"password", Engine::Settings::GetSecret(ServicePasswordSetting).Reveal()},
         {"grant_type", "password"}});
    request.SetHeader("content-type", "application/x-www-form-urlencoded");
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) {
        Engine::Analytics::CustomEvent(ErrorEvent + reply.error);
        co_return;
    }
    ::NFT::Auth auth;
    if (auto error = Engine::FromJson(reply.body, auth))
        throw std::runtime_error("The mint token reply could not be read: " + *error);
    co_await MintTask(std::move(auth), std::move(collection), std::move(schema), templateId,
                      std::move(onSuccess));
}

Engine::Task<void> NFTMinting::MintTask(::NFT::Auth auth, std::string collection, std::string schema,
                                        int32_t templateId, Action onSuccess) {
    if (!HasEndpoints(false)) co_return;
    Mintable order;
    order.authorized_minter = Engine::Settings::Get(MinterAccountSetting);
    order.collection_name = std::move(collection);
    order.schema_name = std::move(schema);
    order.template_id = templateId;
    order.new_asset_owner = Engine::Preferences::GetString(WalletPreference);
    auto request =
        Engine::WebRequest::Post(Engine::Settings::Get(MintEndpointSetting), Engine::ToJson(order));
    request.SetHeader("Authorization", "Bearer " + auth.access_token);
    Engine::WebResponse reply = co_await request.Send();
    if (!reply.Success()) {
        Engine::Analytics::CustomEvent(ErrorEvent + reply.error);
        co_return;
    }
    MintResponse result;
    if (auto error = Engine::FromJson(reply.body, result))
        throw std::runtime_error("The mint reply could not be read: " + *error);
    if (result.success) {
        if (onSuccess) onSuccess();
        co_return;
    }
    Engine::Log::Info("Error! " + result.details);
    Engine::Analytics::CustomEvent(ErrorEvent + result.details);
}

}  // namespace NFT
