#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/kestrane/AccountRecords.h"
#include "account/kestrane/Transport.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kestrane {

/// The client of the maker's account server: holds the sign-in session in memory, signs in by
/// itself on waking when remember-me was chosen, and offers the server's operations as tasks.
/// Each operation reports failure in one fixed form: an ErrorResponse to its failure callback,
/// or a log line of its label, the error, " and this " and the reply.
class VelkariApi : public Engine::Component {
public:
    static void Describe(Engine::Schema<VelkariApi>& type);

    using Callback = std::function<void()>;
    using FailCallback = std::function<void(const ErrorResponse&)>;

    static constexpr const char* RememberMeKey = "RememberMe";
    static constexpr const char* UsernameKey = "Username";
    static constexpr const char* OldPasswordKey = "Password";
    /// The name of the remembered password in the protected credential store.
    static constexpr const char* CredentialName = "account-password";

    // Session.
    /// A session is open; never true without a session record.
    bool IsLoggedIn() const { return _session.has_value(); }
    /// A sign-in request is in flight.
    bool IsLoggingIn() const { return _isLoggingIn; }
    /// The open session (user record and bearer token), or none.
    const std::optional<LoginToken>& AccountData() const { return _session; }
    /// The session's bearer token, "" when signed out.
    std::string Token() const { return _session ? _session->token : std::string(); }
    std::string VelkariServerURL() const;

    /// Signs in; `onLogin` runs after every attempt (read IsLoggedIn for the outcome), after
    /// `onFail` on a failure. With remember-me the credentials are kept before anything is sent.
    void StartLogin(std::string user, std::string pass, bool rememberMe, Callback onLogin = {},
                    FailCallback onFail = {});
    void StartSignup(std::string user, std::string email, std::string pass, bool rememberMe,
                     Callback onSignup = {}, FailCallback onFail = {});
    /// The sign-in request alone: the record on success; it opens no session by itself.
    Engine::Task<std::optional<LoginToken>> LogIn(std::string user, std::string pass,
                                                  FailCallback onFail = {});
    Engine::Task<std::optional<LoginToken>> Signup(std::string user, std::string email, std::string pass,
                                                   FailCallback onFail = {});
    void VerifyUser(std::string user, int32_t code, Callback onVerify = {}, FailCallback onFail = {});
    void ForgotPassword(std::string email, Callback onVerify = {}, FailCallback onFail = {});
    void ForgotPasswordRecovery(std::string email, std::string hash, std::string newPass,
                                Callback onVerify = {}, FailCallback onFail = {});
    /// Closes the session at once, forgets the remembered credentials and saves the local file.
    void StartLogout();
    /// Signs out, then asks the server to delete the account that was signed in.
    void DeleteUser(Callback onVerify = {}, FailCallback onFail = {});

    // Cloud saves, the user record and wallet links.
    Engine::Task<std::optional<Savedata>> GetSave(std::string gameId, int32_t slot);
    Engine::Task<std::optional<Savedata>> PostSave(std::string gameId, int32_t slot, std::string savedata);
    /// Uploads the record's text; fire and forget.
    void PatchSave(const Savedata& savedata);
    Engine::Task<std::optional<Saving::AccountData>> GetUser(std::string userId);
    /// Reads the session user again into the session and the local settings record.
    Engine::Task<void> RefreshUser();
    void PatchWaxWallet(std::string wallet);
    void PatchEthWallet(const std::string& wallet);
    void PatchTezWallet(const std::string& wallet);
    void PatchMatWallet(const std::string& wallet);
    void PatchImxWallet(const std::string& wallet);

    // Leaderboard.
    /// The reply body of a leaderboard query, also when it failed.
    static Engine::Task<std::string> GetHighScores(std::string gameId, std::string scoretype,
                                                   std::string version, std::string fromDate,
                                                   std::string toDate);
    /// Posts one entry's JSON with the session token; fire and forget.
    static void PostHighScore(std::string score, std::string token);

    // Social, profile and feedback. List replies come back wrapped as {"_results": [...]}.
    Engine::Task<std::optional<std::string>> FollowUser(std::string followId);
    Engine::Task<std::optional<std::string>> GetFollowing(const std::string& userId);
    Engine::Task<std::optional<std::string>> GetFollowers(const std::string& userId);
    Engine::Task<std::optional<std::string>> UserSearch(const std::string& searchString);
    Engine::Task<std::optional<std::string>> CollectionSearch(const std::string& searchString);
    Engine::Task<std::optional<std::string>> NftSearch(const std::string& searchString);
    Engine::Task<std::optional<std::string>> LoveCollection(std::string collectionName);
    Engine::Task<std::optional<std::string>> GetLovedCollections(const std::string& userId);
    void SetAsPfp(std::string chain, std::string hash, FailCallback onFail = {});
    /// `onFail` is the completion report: it runs after every attempt, with an empty `_code`
    /// on success.
    void SetProfile(std::string bio, std::string displayName, std::vector<std::string> links,
                    FailCallback onFail = {});
    void PostFeedback(const Feedback& feedback);
    void GetFeedback();
    void GetUsers();

private:
    void Awake() override;
    Engine::Task<void> SignInAtWake();
    Engine::Task<void> SignIn(std::string user, std::string pass, bool rememberMe, Callback onLogin,
                              FailCallback onFail);
    Engine::Task<void> SignUp(std::string user, std::string email, std::string pass, bool rememberMe,
                              Callback onSignup, FailCallback onFail);
    Engine::Task<std::optional<LoginToken>> Authenticate(std::string path, std::string body, bool flagsSignIn,
                                                         FailCallback onFail);
    void Remember(const std::string& user, const std::string& pass);
    void OpenSession(LoginToken token);
    void SignOutLocally();
    /// The session user's id and token, or none with a log line of `label`.
    std::optional<LoginToken> RequireSession(std::string_view label) const;
    /// Puts a fresh copy of the session user into the session and the settings record.
    void SetSessionUser(const Saving::AccountData& user);
    Engine::Task<void> PatchWallet(std::string wallet);
    Engine::Task<std::optional<std::string>> ReadList(std::string label, RequestPath path, bool logBody);
    Engine::Task<std::optional<std::string>> ChangeAndRefresh(std::string label, std::string part,
                                                              std::string value);

    std::optional<LoginToken> _session;
    bool _isLoggingIn = false;
    uint64_t _sessionChanges = 0;  ///< Counts every opening and closing, to drop stale replies.
    uint64_t _signOuts = 0;        ///< Counts sign-outs, to drop a sign-in reply that came after one.
};

}  // namespace Kestrane
