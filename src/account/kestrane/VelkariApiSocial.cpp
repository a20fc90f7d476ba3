// Following, searches, loved collections, the profile and client feedback.
#include "account/kestrane/Transport.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"
#include "engine/host/Log.h"

namespace Kestrane {

namespace {

constexpr const char* PfpLabel = "SET PFP ERROR!! ";
constexpr const char* ProfileLabel = "SET PROFILE ERROR!! ";

// Sent with an empty token, so feedback can be given without a session.
Engine::Task<void> SendFeedback(std::string body) {
    auto response = co_await Transport::Post(RequestPath("client/feedbacks"), std::move(body), false, "");
    Engine::Log::Info("Feedback: " + Transport::Redacted(response.body));
}

// Keeps the path alive in its own frame until the request ends, then drops the reply.
Engine::Task<void> Ignore(RequestPath path) { co_await Transport::Get(path, ""); }

// The callback runs only when the request fails and may be empty. It is held by value because
// SetAsPfp has long returned when the reply comes.
Engine::Task<void> ChoosePicture(RequestPath path, std::string body, std::string token,
                                 VelkariApi::FailCallback onFail) {
    auto response = co_await Transport::Post(path, std::move(body), false, token);
    if (!Transport::Succeeded(response) && onFail) onFail(ErrorResponse(response.error, response.body));
}

}  // namespace

// The shared path of the list requests: an unsigned read whose body is wrapped by WrapList, or
// nullopt after a warning when the request fails. Label and path are taken by value because they
// are used again after the wait or must last through it.
Engine::Task<std::optional<std::string>> VelkariApi::ReadList(std::string label, RequestPath path,
                                                              bool logBody) {
    auto response = co_await Transport::Get(path, "");
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(label, response));
        co_return std::nullopt;
    }
    // Callers choose whether the body is logged; the searches pass false, the follower and
    // collection lists true.
    if (logBody) Engine::Log::Info(Transport::Redacted(response.body));
    co_return Transport::WrapList(response.body);
}

// Posts a change under the signed-in user's path, then reads the user again so that the session
// reflects it. The list returned comes from the reply to the change, not from the refresh.
Engine::Task<std::optional<std::string>> VelkariApi::ChangeAndRefresh(std::string label, std::string part,
                                                                      std::string value) {
    auto session = RequireSession(label);
    if (!session) co_return std::nullopt;
    // The value stays one path segment: a "/" inside it is sent encoded and names no other request.
    RequestPath request("users/");
    // The part is either empty or ends in its own slash. User "u7" following "f9" gives
    // "users/u7/f9", while loving "c1" gives "users/u7/loveWaxCollection/c1".
    request.Value(session->user._id).Fixed("/").Fixed(part).Value(value);
    auto response = co_await Transport::Post(request, "", true, session->token);
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(label, response));
        co_return std::nullopt;
    }
    // Waited for before returning, so the refresh attempt is over when the caller gets the list.
    // RefreshUser asks for the session anew and does its own check for a change.
    co_await RefreshUser();
    co_return Transport::WrapList(response.body);
}

// With an empty part, the followed id comes directly after the user's own id in the path.
Engine::Task<std::optional<std::string>> VelkariApi::FollowUser(std::string followId) {
    return ChangeAndRefresh("FOLLOW USER ERROR!! ", "", std::move(followId));
}

Engine::Task<std::optional<std::string>> VelkariApi::LoveCollection(std::string collectionName) {
    return ChangeAndRefresh("FOLLOW COLLECTION ERROR!! ", "loveWaxCollection/", std::move(collectionName));
}

// This is a plain function that returns ReadList's task, not a coroutine: the path is built before
// it returns, so the userId reference need not last until the reply. Adding a co_await here would
// change that. The list getters and searches below work the same way.
Engine::Task<std::optional<std::string>> VelkariApi::GetFollowing(const std::string& userId) {
    return ReadList("GET FOLLOWING ERROR!! ", RequestPath("users/").Value(userId).Fixed("/following"), true);
}

Engine::Task<std::optional<std::string>> VelkariApi::GetFollowers(const std::string& userId) {
    return ReadList("GET FOLLOWERS ERROR!! ", RequestPath("users/").Value(userId).Fixed("/followers"), true);
}

Engine::Task<std::optional<std::string>> VelkariApi::GetLovedCollections(const std::string& userId) {
    return ReadList("GET FOLLOWING ERROR!! ",
                    RequestPath("users/").Value(userId).Fixed("/lovedWaxCollections"), true);
}

Engine::Task<std::optional<std::string>> VelkariApi::UserSearch(const std::string& searchString) {
    return ReadList("GET USER SEARCH ERROR!! ", RequestPath("users/s/").Value(searchString), false);
}

Engine::Task<std::optional<std::string>> VelkariApi::CollectionSearch(const std::string& searchString) {
    return ReadList("GET COLLECTION SEARCH ERROR!! ", RequestPath("users/s/").Value(searchString), false);
}

Engine::Task<std::optional<std::string>> VelkariApi::NftSearch(const std::string& searchString) {
    return ReadList("GET NFT SEARCH ERROR!! ", RequestPath("users/s/").Value(searchString), false);
}

// Without a session the call ends early and onFail is not run. After a successful change the
// session's user is not read again here.
void VelkariApi::SetAsPfp(std::string chain, std::string hash, FailCallback onFail) {
    Engine::Log::Info("On set pfp!");
    auto session = RequireSession(PfpLabel);
    if (!session) return;
    Engine::Tasks::Adopt(ChoosePicture(RequestPath("users/").Value(session->user._id).Fixed("/setPfp"),
                                       Engine::ToJson(PfpData(std::move(chain), std::move(hash))),
                                       session->token, std::move(onFail)));
}

void VelkariApi::SetProfile(std::string bio, std::string displayName, std::vector<std::string> links,
                            FailCallback onFail) {
    Engine::Log::Info("Patching profile");
    auto session = RequireSession(ProfileLabel);
    if (!session) return;
    // The lambda captures nothing on purpose: a coroutine lambda's captures live in the lambda
    // object, which is gone once SetProfile returns, whereas parameters are kept in the
    // coroutine's own frame. Only the api is passed by reference, so it must outlive the task,
    // which is why this goes through Run.
    auto send = [](VelkariApi& api, RequestPath path, std::string body, std::string token,
                   FailCallback onFail) -> Engine::Task<void> {
        auto response = co_await Transport::Post(path, std::move(body), false, token);
        // The refresh comes before the callback, so code run by the callback finds the refresh
        // already finished.
        co_await api.RefreshUser();
        if (onFail) onFail(ErrorResponse(response.error, response.body));
    };
    Run(send(*this, RequestPath("users/").Value(session->user._id).Fixed("/setProfile"),
             Engine::ToJson(ProfileData(std::move(bio), std::move(displayName), std::move(links))),
             session->token, std::move(onFail)));
}

// The feedback is turned into JSON before the task starts, so the reference is not used after the
// call returns.
void VelkariApi::PostFeedback(const Feedback& feedback) {
    Engine::Tasks::Adopt(SendFeedback(Engine::ToJson(feedback)));
}

// The reply is dropped inside Ignore, so this call gives nothing back and reports no failure.
void VelkariApi::GetFeedback() { Engine::Tasks::Adopt(Ignore(RequestPath("client/feedbacks"))); }

void VelkariApi::GetUsers() { Engine::Tasks::Adopt(Ignore(RequestPath("Users"))); }

}  // namespace Kestrane
