// Cloud save slots, the user record, wallet links and the leaderboard requests.
#include "account/kestrane/Transport.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "foundation/saving/SaveManager.h"

namespace Kestrane {

namespace {

constexpr const char* GetSaveLabel = "GET SAVE ERROR!! ";
constexpr const char* PostSaveLabel = "POST SAVE ERROR!! ";
constexpr const char* PatchSaveLabel = "PATCH SAVE ERROR!! ";
constexpr const char* GetUserLabel = "GET USER ERROR!! ";
constexpr const char* WalletLabel = "PATCH WALLET ERROR!! ";

/// The wallet links that change nothing on the client: their path part and two log lines.
struct WalletLink {
    const char* part;
    const char* before;
    const char* after;
};
// The part carries its own slash on both sides because the path is built as "users/", the user's
// id, the part and the wallet, with no separator added in between.
constexpr WalletLink EthLink{"/eth/", "Patching eth-wallet", "EthWallet Patch: "};
constexpr WalletLink TezLink{"/tez/", "Patching tez-wallet", "TezWallet Patch: "};
constexpr WalletLink MatLink{"/mat/", "Patching matic-wallet", "MaticWallet Patch: "};
constexpr WalletLink ImxLink{"/imx/", "Patching imx-wallet", "ImxWallet Patch: "};

// The match with "null" is exact: it stands for a reply that is valid JSON yet holds no record,
// which would otherwise go on to ReadRecord.
bool IsNone(const std::string& body) { return Transport::IsBlank(body) || body == "null"; }

// GetSave and PostSave both build their path here, so they address a slot the same way. Game "g1",
// user "u7" and slot 2 give "savedata/g1/u7/2".
RequestPath SlotPath(const std::string& gameId, const std::string& userId, int32_t slot) {
    RequestPath path("savedata/");
    path.Value(gameId).Fixed("/").Value(userId).Fixed("/").Value(slot);
    return path;
}

// FromJson hands back an error when the body does not fit. The half-filled record is then dropped,
// so a caller gets either a fully read record or nullopt.
template <class R>
std::optional<R> ReadRecord(const std::string& body, std::string_view label) {
    R record;
    if (auto error = Engine::FromJson(body, record)) {
        Engine::Log::Error(fmt::format("{}the reply cannot be read: {}", label, *error));
        return std::nullopt;
    }
    return record;
}

// The parameters are taken by value because the task outlives PatchSave: the copies in the
// coroutine's frame last until the request is over. The reply is not passed on to anyone.
Engine::Task<void> UploadSave(RequestPath path, std::string body, std::string token) {
    co_await Transport::Post(path, std::move(body), true, token);
}

// The link is copied, and its pointers lead to string literals, so they stay valid after the
// starting call has returned. The reply goes through Redacted before it reaches the log and has no
// other use.
Engine::Task<void> LinkWallet(WalletLink link, RequestPath path, std::string token) {
    Engine::Log::Info(link.before);
    auto response = co_await Transport::Post(path, "", true, token);
    Engine::Log::Info(std::string(link.after) + Transport::Redacted(response.body));
}

Engine::Task<void> SendHighScore(std::string score, std::string token) {
    co_await Transport::Post(RequestPath("highscores"), std::move(score), false, token);
}

}  // namespace

// Nullopt covers several outcomes: no session, a session that changed meanwhile, a refused
// request, an empty slot and an unreadable record. The caller cannot tell them apart by the
// result.
Engine::Task<std::optional<Savedata>> VelkariApi::GetSave(std::string gameId, int32_t slot) {
    auto session = RequireSession(GetSaveLabel);
    if (!session) co_return std::nullopt;
    // The session can change while the request is under way. The counter is noted before the wait
    // and compared after it, so that one player's save is not handed to whoever is signed in next.
    uint64_t changes = _sessionChanges;
    auto response = co_await Transport::Get(SlotPath(gameId, session->user._id, slot), session->token);
    // This check comes before the reply is judged, so a late reply is dropped whether it succeeded
    // or failed and writes no error line.
    if (changes != _sessionChanges) {
        Engine::Log::Info("A save slot came after its session ended and is dropped");
        co_return std::nullopt;
    }
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(GetSaveLabel, response));
        co_return std::nullopt;
    }
    // An empty slot is an ordinary answer, so it ends here without a warning instead of reaching
    // ReadRecord.
    if (IsNone(response.body)) co_return std::nullopt;
    co_return ReadRecord<Savedata>(response.body, GetSaveLabel);
}

// Works like GetSave, with the same guard against a changed session, but a blank or "null" reply
// gets no special case: a created slot is expected to come back as a record, so the body goes
// straight to ReadRecord.
Engine::Task<std::optional<Savedata>> VelkariApi::PostSave(std::string gameId, int32_t slot,
                                                           std::string savedata) {
    auto session = RequireSession(PostSaveLabel);
    if (!session) co_return std::nullopt;
    uint64_t changes = _sessionChanges;
    auto response =
        co_await Transport::Post(SlotPath(gameId, session->user._id, slot),
                                 Engine::ToJson(Savejson(std::move(savedata))), false, session->token);
    if (changes != _sessionChanges) {
        Engine::Log::Info("A created save slot came after its session ended and is dropped");
        co_return std::nullopt;
    }
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(PostSaveLabel, response));
        co_return std::nullopt;
    }
    co_return ReadRecord<Savedata>(response.body, PostSaveLabel);
}

// The slot is addressed by the record's own _id, not by game and slot number, so the record must
// carry the id the server gave it. Only savejson is sent; changes to other fields of the record
// stay local. The caller is not told how the upload ended.
void VelkariApi::PatchSave(const Savedata& savedata) {
    auto session = RequireSession(PatchSaveLabel);
    if (!session) return;
    Engine::Tasks::Adopt(UploadSave(RequestPath("savedata/").Value(savedata._id),
                                    Engine::ToJson(Savejson(savedata.savejson)), session->token));
}

// Needs no session and sends an empty token, so it can read any user by id. It leaves the
// session's user alone; RefreshUser is the one that stores the result.
Engine::Task<std::optional<Saving::AccountData>> VelkariApi::GetUser(std::string userId) {
    auto response = co_await Transport::Get(RequestPath("users/view/").Value(userId), "");
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(GetUserLabel, response));
        co_return std::nullopt;
    }
    if (IsNone(response.body)) co_return std::nullopt;
    co_return ReadRecord<Saving::AccountData>(response.body, GetUserLabel);
}

// Reads the signed-in user again through GetUser and puts the result into the session.
Engine::Task<void> VelkariApi::RefreshUser() {
    auto session = RequireSession(GetUserLabel);
    if (!session) co_return;
    uint64_t changes = _sessionChanges;
    auto user = co_await GetUser(session->user._id);
    // Both tests are needed: a failed read must not wipe the user already held, and a user read
    // for an earlier session must not replace the present one.
    if (user && changes == _sessionChanges) SetSessionUser(*user);
    Engine::Log::Info("Refreshed user!!");
}

// PatchWallet is a member coroutine that uses this object after its request, so it goes through
// Run. The tasks given to Adopt work on copies alone.
void VelkariApi::PatchWaxWallet(std::string wallet) { Run(PatchWallet(std::move(wallet))); }

// Unlike the other wallet links, this one takes the reply as the updated user record and stores it
// in the session, which saves a separate RefreshUser.
Engine::Task<void> VelkariApi::PatchWallet(std::string wallet) {
    auto session = RequireSession(WalletLabel);
    if (!session) co_return;
    uint64_t changes = _sessionChanges;
    auto path = RequestPath("users/").Value(session->user._id).Fixed("/wax/").Value(wallet);
    auto response = co_await Transport::Post(path, "", true, session->token);
    // A refused request and a changed session both leave the session's user as it was, with no log
    // line from here.
    if (!Transport::Succeeded(response) || changes != _sessionChanges) co_return;
    if (auto user = ReadRecord<Saving::AccountData>(response.body, WalletLabel)) SetSessionUser(*user);
}

// Defines one public operation per link. The path and token are made before the task starts, so
// the wallet reference need not outlive the call. The session's user is not updated; a caller that
// needs the new wallet there has to refresh it.
#define OTHER_WALLET(Operation, Link)                                                              \
    void VelkariApi::Operation(const std::string& wallet) {                                        \
        auto session = RequireSession(WalletLabel);                                                \
        if (!session) return;                                                                      \
        Engine::Tasks::Adopt(LinkWallet(                                                           \
            Link, RequestPath("users/").Value(session->user._id).Fixed((Link).part).Value(wallet), \
            session->token));                                                                      \
    }
OTHER_WALLET(PatchEthWallet, EthLink)
OTHER_WALLET(PatchTezWallet, TezLink)
OTHER_WALLET(PatchMatWallet, MatLink)
OTHER_WALLET(PatchImxWallet, ImxLink)
#undef OTHER_WALLET

Engine::Task<std::string> VelkariApi::GetHighScores(std::string gameId, std::string scoretype,
                                                    std::string version, std::string fromDate,
                                                    std::string toDate) {
    // The five values are told apart by position alone, so their order is part of the request:
    // game, score type, version, start date, end date.
    RequestPath path("highscores/");
    path.Value(gameId)
        .Fixed("/")
        .Value(scoretype)
        .Fixed("/")
        .Value(version)
        .Fixed("/")
        .Value(fromDate)
        .Fixed("/")
        .Value(toDate);
    // The full address is put together for the log line only; the request itself takes the path.
    std::string url = Transport::BaseUrl() + path.Text();
    auto response = co_await Transport::Get(path, "");
    Engine::Log::Info(url + Transport::Redacted(response.error) + Transport::Redacted(response.body));
    // The body is returned whatever the outcome, so the caller has to judge what it holds.
    co_return response.body;
}

// The token comes from the caller and not from RequireSession, so this call does not depend on the
// session held here.
void VelkariApi::PostHighScore(std::string score, std::string token) {
    Engine::Tasks::Adopt(SendHighScore(std::move(score), std::move(token)));
}

}  // namespace Kestrane
