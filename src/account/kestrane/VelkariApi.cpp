/*
 * Signs users up, in and out against the account server and holds the one open session in memory.
 * The Start methods store the credentials if asked and run a coroutine that ends in Authenticate,
 * which posts the request, reads the reply and drops it if a sign-out came in between. A token
 * that survives goes to OpenSession, which also copies the user into the local settings record;
 * waking follows the same path with the remembered credentials. Verification, recovery and
 * deletion run as free coroutines that own copies of their data and touch no member of the
 * component.
 */
#include "account/kestrane/VelkariApi.h"

#include "account/kestrane/Transport.h"
#include "engine/data/Json.h"
#include "engine/host/Credentials.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "foundation/saving/SaveManager.h"

namespace Kestrane {

namespace {

constexpr const char* NoUsableSession = "The reply holds no usable session";
// Labels are joined to the text after them without a separator, so the trailing space is part of
// the label.
constexpr const char* DeleteLabel = "DELETE USER ERROR!! ";
constexpr const char* NotKept = "The password is not remembered: no protected credential store is available";

/// A reply that reads as a session with a token, or none.
std::optional<LoginToken> ReadSession(const std::string& body) {
    LoginToken token;
    // FromJson gives a true value on an error, so this rejects an unreadable reply as well as a
    // blank token.
    if (Engine::FromJson(body, token) || Transport::IsBlank(token.token)) return std::nullopt;
    return token;
}

void Fail(const VelkariApi::FailCallback& onFail, const Engine::WebResponse& response) {
    // Callbacks default to an empty std::function, and calling one of those throws.
    if (onFail) onFail(ErrorResponse(response.error, response.body));
}

/// A request whose outcome goes only to its two callbacks.
Engine::Task<void> Confirm(RequestPath path, std::string body, VelkariApi::Callback onVerify,
                           VelkariApi::FailCallback onFail) {
    // The empty token leaves out the Authorization header, so these steps work without a session.
    auto response = co_await Transport::Post(path, std::move(body), false, "");
    if (Transport::Succeeded(response)) {
        if (onVerify) onVerify();
    } else {
        Fail(onFail, response);
    }
}

// Takes its own copy of the token, because the session is already closed when the request goes
// out. Unlike Confirm, it also logs a failure.
Engine::Task<void> DeleteAccount(std::string token, VelkariApi::Callback onVerify,
                                 VelkariApi::FailCallback onFail) {
    auto response = co_await Transport::Get(RequestPath("users/delete"), token);
    if (Transport::Succeeded(response)) {
        if (onVerify) onVerify();
        co_return;
    }
    Engine::Log::Warning(Transport::ErrorLine(DeleteLabel, response));
    Fail(onFail, response);
}

}  // namespace

void VelkariApi::Describe(Engine::Schema<VelkariApi>&) {}

std::string VelkariApi::VelkariServerURL() const { return Transport::BaseUrl(); }

void VelkariApi::Awake() {
    // Remember writes 1 and a sign-out deletes the key, which then reads as 0.
    if (Engine::Preferences::GetInt(RememberMeKey, 0) != 1) return;
    Run(SignInAtWake());
}

Engine::Task<void> VelkariApi::SignInAtWake() {
    // Raised before the stored password is looked up; Authenticate lowers it once the reply is
    // handled.
    _isLoggingIn = true;
    std::string user = Engine::Preferences::GetString(UsernameKey, "");
    std::optional<std::string> pass = Engine::Credentials::Lookup(CredentialName);
    if (!pass && Engine::Preferences::HasKey(OldPasswordKey)) {
        // An older build kept the password in plain preferences: move it, then drop the plain copy.
        pass = Engine::Preferences::GetString(OldPasswordKey, "");
        // The plain copy is deleted even when the store refuses the password; the value in hand
        // then serves this one sign-in.
        if (!Engine::Credentials::Store(CredentialName, *pass)) Engine::Log::Info(NotKept);
        Engine::Preferences::DeleteKey(OldPasswordKey);
        Engine::Preferences::Save();
    }
    // No failure callback is passed: an attempt that fails here leaves the session closed.
    auto result = co_await LogIn(std::move(user), pass.value_or(""));
    if (result) OpenSession(std::move(*result));
}

void VelkariApi::StartLogin(std::string user, std::string pass, bool rememberMe, Callback onLogin,
                            FailCallback onFail) {
    // Must come before the next line, which moves both strings away.
    if (rememberMe) Remember(user, pass);
    Run(SignIn(std::move(user), std::move(pass), rememberMe, std::move(onLogin), std::move(onFail)));
}

void VelkariApi::StartSignup(std::string user, std::string email, std::string pass, bool rememberMe,
                             Callback onSignup, FailCallback onFail) {
    if (rememberMe) Remember(user, pass);
    Run(SignUp(std::move(user), std::move(email), std::move(pass), rememberMe, std::move(onSignup),
               std::move(onFail)));
}

Engine::Task<void> VelkariApi::SignIn(std::string user, std::string pass, bool, Callback onLogin,
                                      FailCallback onFail) {
    auto result = co_await LogIn(std::move(user), std::move(pass), std::move(onFail));
    // The session opens before onLogin runs, so IsLoggedIn already gives the outcome inside the
    // callback.
    if (result) OpenSession(std::move(*result));
    if (onLogin) onLogin();
}

Engine::Task<void> VelkariApi::SignUp(std::string user, std::string email, std::string pass, bool,
                                      Callback onSignup, FailCallback onFail) {
    auto result = co_await Signup(std::move(user), std::move(email), std::move(pass), std::move(onFail));
    if (result) OpenSession(std::move(*result));
    if (onSignup) onSignup();
}

Engine::Task<std::optional<LoginToken>> VelkariApi::LogIn(std::string user, std::string pass,
                                                          FailCallback onFail) {
    // This is no coroutine, so the flag rises at the call itself, not when the returned task is
    // awaited.
    _isLoggingIn = true;
    // Conceal receives a copy, which has to be taken before the password is moved into the request
    // body.
    Transport::Conceal(pass);
    return Authenticate("auth/login", Engine::ToJson(LoginData(std::move(user), std::move(pass))), true,
                        std::move(onFail));
}

Engine::Task<std::optional<LoginToken>> VelkariApi::Signup(std::string user, std::string email,
                                                           std::string pass, FailCallback onFail) {
    Transport::Conceal(pass);
    // Passes false, so a sign-up neither raises nor lowers the flag behind IsLoggingIn.
    return Authenticate("auth/register",
                        Engine::ToJson(SignupData(std::move(user), std::move(email), std::move(pass))), false,
                        std::move(onFail));
}

// Shared by login and sign-up. It gives none on a transport error, on an unusable reply and on a
// reply overtaken by a sign-out; onFail runs in the first two cases, not in the third. Path and
// body are taken by value so that they live on in the coroutine while it waits.
Engine::Task<std::optional<LoginToken>> VelkariApi::Authenticate(std::string path, std::string body,
                                                                 bool flagsSignIn, FailCallback onFail) {
    // Noted before the wait and compared after it: if it was 2 at sending and a logout made it 3,
    // the reply belongs to an attempt the user has since ended.
    uint64_t signOuts = _signOuts;
    auto response = co_await Transport::Post(RequestPath(path), std::move(body), false, "");
    std::optional<LoginToken> result;
    if (!Transport::Succeeded(response)) {
        Fail(onFail, response);
    } else if (result = ReadSession(response.body); !result) {
        // Treated as a failure, so that whoever waits on the attempt hears of its end.
        Engine::Log::Error(fmt::format("{} from {}", NoUsableSession, path));
        if (onFail) onFail(ErrorResponse(NoUsableSession, response.body));
    }
    // Lowered on success and failure alike, but after onFail, so that callback still sees
    // IsLoggingIn as true.
    if (flagsSignIn) _isLoggingIn = false;
    if (result && _signOuts != signOuts) {
        Engine::Log::Info("A sign-in reply came after a sign-out and is dropped");
        result.reset();
    }
    // From here on the token is masked wherever a redacted log line would show it.
    if (result) Transport::Conceal(result->token);
    co_return result;
}

void VelkariApi::Remember(const std::string& user, const std::string& pass) {
    Engine::Preferences::SetInt(RememberMeKey, 1);
    Engine::Preferences::SetString(UsernameKey, user);
    if (!Engine::Credentials::Store(CredentialName, pass)) Engine::Log::Info(NotKept);
    // SignInAtWake falls back to this key when the store holds nothing, so a leftover would bring
    // an outdated password back.
    Engine::Preferences::DeleteKey(OldPasswordKey);
    Engine::Preferences::Save();
}

void VelkariApi::OpenSession(LoginToken token) {
    ++_sessionChanges;
    _session = std::move(token);
    // The session is open even without a settings record; what is lost is the local copy of the
    // user. The token is not written there.
    if (auto* settings = Saving::SaveManager::SettingsSave()) {
        settings->_user = _session->user;
        settings->_isLoggedIn = true;
    } else {
        Engine::Log::Warning("No local save store is live: the signed-in user is not kept");
    }
}

// Clears every place a sign-in leaves traces: preferences, credential store, settings record and
// the session itself. It also works when no session is open.
void VelkariApi::SignOutLocally() {
    Engine::Preferences::DeleteKey(RememberMeKey);
    Engine::Preferences::DeleteKey(UsernameKey);
    Engine::Preferences::DeleteKey(OldPasswordKey);
    Engine::Credentials::Clear(CredentialName);
    Engine::Preferences::Save();
    if (auto* settings = Saving::SaveManager::SettingsSave()) {
        settings->_user.reset();
        settings->_isLoggedIn = false;
    }
    _session.reset();
    ++_sessionChanges;
    // Makes Authenticate drop a reply that is still on its way, which would otherwise sign the
    // user in again.
    ++_signOuts;
    // Comes last, so that the file is written with the user already removed from the settings
    // record.
    Saving::SaveManager::Save();
}

void VelkariApi::StartLogout() { SignOutLocally(); }

void VelkariApi::DeleteUser(Callback onVerify, FailCallback onFail) {
    // Copied before the sign-out, which resets the session and the token the request needs.
    std::optional<LoginToken> session = RequireSession(DeleteLabel);
    SignOutLocally();
    // Without a session the local sign-out has still been done, but nothing is sent and neither
    // callback runs.
    if (!session) return;
    Engine::Tasks::Adopt(DeleteAccount(session->token, std::move(onVerify), std::move(onFail)));
}

void VelkariApi::VerifyUser(std::string user, int32_t code, Callback onVerify, FailCallback onFail) {
    Engine::Tasks::Adopt(Confirm(RequestPath("auth/verify"),
                                 Engine::ToJson(VerifyData(std::move(user), code)), std::move(onVerify),
                                 std::move(onFail)));
}

void VelkariApi::ForgotPassword(std::string email, Callback onVerify, FailCallback onFail) {
    Engine::Tasks::Adopt(Confirm(RequestPath("auth/forgotPassword"),
                                 Engine::ToJson(RecoveryData(std::move(email))), std::move(onVerify),
                                 std::move(onFail)));
}

void VelkariApi::ForgotPasswordRecovery(std::string email, std::string hash, std::string newPass,
                                        Callback onVerify, FailCallback onFail) {
    // Both are concealed before the request body is built, since building it moves them away.
    Transport::Conceal(hash);
    Transport::Conceal(newPass);
    Engine::Tasks::Adopt(
        Confirm(RequestPath("auth/forgotPasswordRecovery"),
                Engine::ToJson(RecoverySubmitData(std::move(email), std::move(hash), std::move(newPass))),
                std::move(onVerify), std::move(onFail)));
}

// Returns a copy, so the caller can keep using the token after the session closes.
std::optional<LoginToken> VelkariApi::RequireSession(std::string_view label) const {
    if (!_session) Engine::Log::Error(fmt::format("{}there is no open session; nothing was sent", label));
    return _session;
}

void VelkariApi::SetSessionUser(const Saving::AccountData& user) {
    if (!_session) return;
    if (user._id != _session->user._id) {
        // A record of somebody else, or of nobody, must not take the signed-in user's place.
        Engine::Log::Warning("A user record for another id came back; the session user is kept");
        return;
    }
    // Replaces the user and keeps the token. It is still the same session, so _sessionChanges does
    // not move.
    _session->user = user;
    if (auto* settings = Saving::SaveManager::SettingsSave()) settings->_user = user;
}

}  // namespace Kestrane
