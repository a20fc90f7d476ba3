/*
 * Talks to the platform server in coroutines that share one pattern: check that a server is set,
 * build the request, fetch a token for the stored wallet, attach it as a bearer header, then send.
 * SendRequestAsync does this for form posts and AuthorizedGet for reads, while SetPropertyAsync
 * repeats it for a raw body. A failed request is logged and gives an empty result where there is
 * one, whereas a token or stats reply that arrives but cannot be parsed throws.
 */
#include "account/core/VelkariAPI.h"

#include <cctype>

#include "account/core/HashGenerator.h"
#include "account/kestrane/Transport.h"
#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"

namespace Core {
namespace {

std::string Body(const Engine::WebResponse& response) { return Kestrane::Transport::Redacted(response.body); }

void Bearer(Engine::WebRequest& request, const std::string& token) {
    request.SetHeader("Authorization", "Bearer " + token);
}

/// Without a platform server nothing is sent, not even the token request.
constexpr const char* NoServer = "no platform server is set";

// A setting of blanks alone counts as no server; otherwise BaseEndpoint would turn " " into the
// base " /" and requests would go there. The cast matters because isspace is undefined for
// negative char values.
bool HasServer() {
    for (char c : Engine::Settings::Get(VelkariAPI::BaseEndpointSetting))
        if (!std::isspace(static_cast<unsigned char>(c))) return true;
    return false;
}

}  // namespace

std::string VelkariAPI::BaseEndpoint() {
    std::string base = Engine::Settings::Get(BaseEndpointSetting);
    // The endpoint constants have no leading slash, so the base must end in one. The empty test
    // comes first because back() on an empty string is undefined.
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

Engine::Task<std::string> VelkariAPI::GetTokenAsync() {
    if (!HasServer()) {
        Engine::Log::Warning(std::string("GetTokenAsync: ") + NoServer);
        co_return "";
    }
    auto request = Engine::WebRequest::PostForm(
        BaseEndpoint() + AuthEndpoint, {{"walletAddress", Engine::Preferences::GetString(WaxWallet)}});
    Engine::WebResponse response = co_await request.Send();
    if (!response.Success()) {
        Engine::Log::Warning("GetTokenAsync: " + response.error + "\n" + Body(response));
        co_return "";
    }
    UserData user;
    // A failed request gives "", but a successful one with an unreadable body throws, and the
    // exception reaches whoever awaits this task.
    if (auto error = Engine::FromJson(response.body, user))
        throw std::runtime_error("GetTokenAsync: the token reply is no user record: " + *error);
    Kestrane::Transport::Conceal(user.token);
    co_return user.token;
}

// Both strings are taken by value because the coroutine can outlive the caller's expression; a
// reference could dangle after the first suspension.
Engine::Task<std::optional<Engine::WebResponse>> VelkariAPI::SendRequestAsync(std::string data,
                                                                              std::string endpoint) {
    if (!HasServer()) {
        Engine::Log::Warning(std::string("ERROR! ") + NoServer);
        co_return std::nullopt;
    }
    auto request = Engine::WebRequest::PostForm(BaseEndpoint() + endpoint, {{"data", data}});
    std::string token = co_await GetTokenAsync();
    Bearer(request, token);
    Engine::WebResponse response = co_await request.Send();
    if (!response.Success()) {
        Engine::Log::Warning("ERROR! " + response.error + Body(response));
        co_return std::nullopt;
    }
    co_return response;
}

Engine::Task<void> VelkariAPI::Mint(std::string collection, std::string schema, int32_t templateId,
                                    std::function<void()> onSuccess) {
    mintdata order;
    order.collection = std::move(collection);
    order.schema = std::move(schema);
    order.template_ = templateId;
    // The keyword comes first and the wallet second; swapping them gives another digest. With
    // keyword "abcd" and wallet "xyz" the hashed text is "abcdxyz".
    order.hash = HashGenerator::CreateHash(Engine::Settings::GetSecret(KeywordSetting).Reveal() +
                                           Engine::Preferences::GetString(WaxWallet));
    std::string encoded = HashGenerator::Base64Encode(Engine::ToJson(order));
    auto response = co_await SendRequestAsync(std::move(encoded), MintEndpoint);
    if (response && onSuccess) onSuccess();
}

void VelkariAPI::MintAssetAsync(std::string collection, std::string schema, int32_t templateId,
                                std::function<void()> onSuccess) {
    Engine::Tasks::Adopt(Mint(std::move(collection), std::move(schema), templateId, std::move(onSuccess)));
}

// Having no server is reported as a response too, with NoServer as its error, so callers handle it
// in their ordinary failure branch.
Engine::Task<Engine::WebResponse> VelkariAPI::AuthorizedGet(std::string url) {
    // The caller writes the one failure line.
    if (!HasServer()) co_return Engine::WebResponse{0, "", NoServer};
    auto request = Engine::WebRequest::Get(std::move(url));
    std::string token = co_await GetTokenAsync();
    Bearer(request, token);
    co_return co_await request.Send();
}

Engine::Task<accountData> VelkariAPI::GetStatsAsync() {
    Engine::WebResponse response = co_await AuthorizedGet(BaseEndpoint() + StatsEndpoint);
    // A failed request returns this record untouched, so the caller sees two empty lists.
    accountData stats;
    if (!response.Success()) {
        Engine::Log::Warning("GetStatsAsync: " + response.error);
        co_return stats;
    }
    if (auto error = Engine::FromJson(response.body, stats))
        throw std::runtime_error("GetStatsAsync: the reply is no stats record: " + *error);
    co_return stats;
}

Engine::Task<std::optional<std::string>> VelkariAPI::GetEndpointNodesAsync() {
    Engine::WebResponse response = co_await AuthorizedGet(BaseEndpoint() + NodeEndpoint);
    if (!response.Success()) {
        Engine::Log::Warning(response.error);
        co_return std::nullopt;
    }
    co_return response.body;
}

Engine::Task<std::optional<std::string>> VelkariAPI::GetPropertyAsync(std::string id) {
    // The id lands in a query string and is encoded so that a character such as & cannot end it
    // early. The URL is copied into the call, not moved, because the failure line still needs it.
    std::string url = BaseEndpoint() + PropertyEndpoint + Kestrane::RequestPath::Encode(id);
    Engine::WebResponse response = co_await AuthorizedGet(url);
    if (!response.Success()) {
        Engine::Log::Warning(url + " " + response.error + Body(response));
        co_return std::nullopt;
    }
    co_return response.body;
}

void VelkariAPI::SetPropertyAsync(std::string json) {
    if (!HasServer()) {
        Engine::Log::Warning(std::string("ERROR! ") + NoServer);
        return;
    }
    // The text is a parameter, not a capture: parameters are moved into the coroutine's own frame,
    // while captures live in the lambda object, a temporary that is gone when this statement ends.
    Engine::Tasks::Adopt([](std::string body) -> Engine::Task<void> {
        auto request = Engine::WebRequest::Post(BaseEndpoint() + PropertyWriteEndpoint, std::move(body));
        std::string token = co_await GetTokenAsync();
        Bearer(request, token);
        Engine::WebResponse response = co_await request.Send();
        if (!response.error.empty()) Engine::Log::Warning("ERROR! " + response.error + Body(response));
    }(std::move(json)));
}

Engine::Task<bool> VelkariAPI::GetXpAsync(StatType, int32_t) { co_return false; }

Engine::Task<bool> VelkariAPI::GetSpAsync(SkillType, int32_t) { co_return false; }

}  // namespace Core
