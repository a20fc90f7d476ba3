/*
 * Handles the calls that register, sign in, verify, recover, view and delete accounts and link
 * wallets to them. AddAccountRoutes ties each path to a handler, which reads its input, works on
 * the users table and returns a Reply or throws a Refusal. Register and Login both end in Session,
 * which issues a token; the delete and wallet routes turn such a token back into a user id.
 * Verification and recovery codes leave through the outbox, and each kind has its own failure
 * counter in the user's row.
 */
#include "services/Accounts.h"
#include "services/Database.h"
#include "services/Outbox.h"
#include "services/Routes.h"
#include "services/Rules.h"
#include "services/Secrets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Services {

namespace {

// Shared by two counters with different outcomes: in Verify the fifth wrong code brings a new
// code, while in RecoverPassword five failures lock the code until another is requested.
constexpr std::int64_t MaxCodeFailures = 5;
constexpr std::int64_t MaxVerificationCode = 999999;

// Carries the password hash, so it is used for checks and mail here; replies are built from the
// Accounts records instead.
struct UserRow {
    std::string id;
    std::string userName;
    std::string email;
    std::string passwordHash;
};

// SQL cannot bind a column name as a parameter, so it is formatted into the text, and callers must
// pass a literal. An unknown value gives nullopt.
std::optional<UserRow> FindUser(Database& db, const char* column, const std::string& value) {
    // The column comes from this file only; the value is always bound.
    auto statement = db.Prepare(
        fmt::format("SELECT id, user_name, email, password_hash FROM users WHERE {} = ?1", column));
    statement.Bind(1, value);
    if (!statement.Step()) return std::nullopt;
    return UserRow{statement.Text(0), statement.Text(1), statement.Text(2), statement.Text(3)};
}

// TextField gets the upper limit and the lower one is checked here. Login does not use this
// function, so a password that is too short gets the same answer there as any other wrong one.
std::string Password(const Json& body, const char* key) {
    std::string password = TextField(body, key, Rules::MaxPassword);
    if (password.size() < Rules::MinPassword)
        throw Refusal(Status::BadRequest, "The password must be at least 8 characters long.");
    return password;
}

// The record is read before the token is issued: OwnRecord refuses an id that names nobody, and
// then no token is stored.
Reply Session(Context& context, const std::string& userId, int status) {
    Json reply;
    reply["user"] = Accounts::OwnRecord(context.db, userId);
    reply["token"] = Accounts::IssueToken(context, userId);
    return JsonReply(reply, status);
}

void SendVerification(Context& context, const std::string& email, const std::string& userName,
                      std::int64_t code) {
    context.outbox.Send(email, "Your Morvanthel verification code",
                        fmt::format("Hello {},\n\nyour verification code is {}.\n", userName, code));
}

// Every check comes before the insert, so a refused registration leaves no row and sends no mail.
// The name and the address are looked up separately to give each clash its own message.
Reply Register(Context& context, const Call& call) {
    Json body = call.Object();
    std::string userName = TextField(body, "userName", Rules::MaxUserName);
    std::string email = TextField(body, "email", Rules::MaxEmail);
    std::string password = Password(body, "password");
    if (!Rules::IsUserName(userName))
        throw Refusal(Status::BadRequest,
                      "A user name has 3 to 24 letters, digits, dots, dashes or underscores.");
    if (!Rules::IsEmail(email)) throw Refusal(Status::BadRequest, "That e-mail address does not look right.");
    if (FindUser(context.db, "user_name", userName))
        throw Refusal(Status::Conflict, "That user name is taken.");
    if (FindUser(context.db, "email", email))
        throw Refusal(Status::Conflict, "An account with that e-mail address already exists.");

    std::string id = Secrets::NewId();
    int code = Secrets::NewVerificationCode();
    context.db
        .Prepare(
            "INSERT INTO users (id, user_name, email, password_hash, verification_code, created) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, id)
        .Bind(2, userName)
        .Bind(3, email)
        .Bind(4, Secrets::HashPassword(password))
        .Bind(5, static_cast<std::int64_t>(code))
        .Bind(6, Context::Now())
        .Run();
    // The mail follows the insert because a failing insert throws, and then no code goes out for
    // an account that was not stored. The reply signs the user in at once, without waiting for the
    // verification.
    SendVerification(context, email, userName, code);
    return Session(context, id, Status::Created);
}

Reply Login(Context& context, const Call& call) {
    Json body = call.Object();
    std::string name = TextField(body, "userName", Rules::MaxEmail);
    std::string password = TextField(body, "password", Rules::MaxPassword);
    // An '@' in the input selects the lookup by e-mail address, which is why the userName field is
    // read with the limit for addresses.
    auto user = FindUser(context.db, name.find('@') == std::string::npos ? "user_name" : "email", name);
    // An unknown name and a wrong password share one message, so its text does not tell which of
    // them failed. The test for a missing user must come first, since the second operand
    // dereferences it.
    if (!user || !Secrets::VerifyPassword(user->passwordHash, password))
        throw Refusal(Status::Unauthorized, "The user name or password is wrong.");
    return Session(context, user->id, Status::Ok);
}

// A wrong code either raises the failure counter or, at the limit, is answered with a fresh code
// and a counter of zero. An account that is already verified is left unchanged, whatever code
// arrives.
Reply Verify(Context& context, const Call& call) {
    Json body = call.Object();
    std::string userName = TextField(body, "userName", Rules::MaxUserName);
    std::int64_t code = IntField(body, "verificationCode", 0, MaxVerificationCode);
    auto statement = context.db.Prepare(
        "SELECT id, email, is_verified, verification_code, verification_failures FROM users WHERE user_name "
        "= ?1");
    statement.Bind(1, userName);
    if (!statement.Step()) throw Refusal(Status::BadRequest, "The verification code is wrong.");
    std::string id = statement.Text(0);
    if (statement.Int(2) != 0) return SentenceReply(Status::Ok, "Your account is already verified.");
    if (statement.Int(3) == code) {
        context.db.Prepare("UPDATE users SET is_verified = 1, verification_failures = 0 WHERE id = ?1")
            .Bind(1, id)
            .Run();
        return SentenceReply(Status::Ok, "Your account is verified.");
    }
    // The stored count does not include the present failure, hence the + 1. With 4 stored, this is
    // the fifth wrong code, so the old code is replaced; with 3 stored, the count just becomes 4.
    if (statement.Int(4) + 1 >= MaxCodeFailures) {
        int fresh = Secrets::NewVerificationCode();
        context.db.Prepare("UPDATE users SET verification_code = ?2, verification_failures = 0 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, static_cast<std::int64_t>(fresh))
            .Run();
        // The query still stands on its row, so the address can be read from it after the update.
        SendVerification(context, statement.Text(1), userName, fresh);
        throw Refusal(Status::TooMany,
                      "Too many wrong codes. A new code has been sent to your e-mail address.");
    }
    // The count has to be written before the throw, which leaves the function.
    context.db.Prepare("UPDATE users SET verification_failures = verification_failures + 1 WHERE id = ?1")
        .Bind(1, id)
        .Run();
    throw Refusal(Status::BadRequest, "The verification code is wrong.");
}

// Lets a retyped code differ in spacing and case: "ab 12c" becomes "AB12C". ForgotPassword digests
// the code as generated, so this relies on Secrets::NewRecoveryCode giving upper-case text without
// spaces.
std::string NormalisedCode(std::string code) {
    code.erase(std::remove_if(code.begin(), code.end(), [](unsigned char c) { return std::isspace(c); }),
               code.end());
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

Reply ForgotPassword(Context& context, const Call& call) {
    Json body = call.Object();
    std::string email = TextField(body, "email", Rules::MaxEmail);
    if (!Rules::IsEmail(email)) throw Refusal(Status::BadRequest, "That e-mail address does not look right.");
    if (auto user = FindUser(context.db, "email", email)) {
        // The row gets the digest, and the plain code goes into the mail. A further request
        // overwrites digest, expiry and failure count, so just the latest code works.
        std::string code = Secrets::NewRecoveryCode();
        context.db
            .Prepare(
                "UPDATE users SET recovery_digest = ?2, recovery_expires = ?3, recovery_failures = 0 WHERE "
                "id = ?1")
            .Bind(1, user->id)
            .Bind(2, Secrets::Digest(code))
            .Bind(3, Context::Now() + context.settings.recoverySeconds)
            .Run();
        // The division gives whole minutes: the default of 900 seconds is announced as 15.
        context.outbox.Send(
            user->email, "Your Morvanthel recovery code",
            fmt::format("Hello {},\n\nyour recovery code is {}. It works once, within {} minutes.\n",
                        user->userName, code, context.settings.recoverySeconds / 60));
    }
    // The same answer either way, so that the reply does not tell which addresses have accounts.
    return SentenceReply(Status::Ok, "If that address belongs to an account, a recovery code is on its way.");
}

// The new password is checked before the code, so one that is too short does not use up an
// attempt. An unknown address, an expired code, a locked code and a mismatch all get the same
// refusal.
Reply RecoverPassword(Context& context, const Call& call) {
    Json body = call.Object();
    std::string email = TextField(body, "email", Rules::MaxEmail);
    std::string code = NormalisedCode(TextField(body, "hash", Rules::MaxName));
    std::string password = Password(body, "newPass");
    const Refusal wrong(Status::BadRequest, "The recovery code is wrong or has expired.");
    auto statement = context.db.Prepare(
        "SELECT id, recovery_digest, recovery_expires, recovery_failures FROM users "
        "WHERE email = ?1 AND recovery_digest IS NOT NULL");
    statement.Bind(1, email);
    if (!statement.Step()) throw wrong;
    std::string id = statement.Text(0);
    // The code is good strictly before its expiry and while fewer than five failures are stored;
    // after the fifth, even the right code is refused.
    bool fresh = Context::Now() < statement.Int(2) && statement.Int(3) < MaxCodeFailures;
    if (!fresh || !Secrets::SameText(Secrets::Digest(code), statement.Text(1))) {
        context.db.Prepare("UPDATE users SET recovery_failures = recovery_failures + 1 WHERE id = ?1")
            .Bind(1, id)
            .Run();
        throw wrong;
    }
    // Clearing the digest makes the code work once, since the query above skips rows without one.
    // Password and digest change in a single statement, so neither can change without the other.
    context.db
        .Prepare(
            "UPDATE users SET password_hash = ?2, recovery_digest = NULL, recovery_expires = 0, "
            "recovery_failures = 0 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, Secrets::HashPassword(password))
        .Run();
    // A changed password ends every open session of the account.
    context.db.Prepare("DELETE FROM tokens WHERE user_id = ?1").Bind(1, id).Run();
    return SentenceReply(Status::Ok, "Your password has been changed. Please sign in.");
}

// The id comes from the token and not from the request, so a caller can delete no account but
// their own.
Reply DeleteUser(Context& context, const Call& call) {
    std::string id = Accounts::SignedInUser(context, call);
    context.db.Prepare("DELETE FROM users WHERE id = ?1").Bind(1, id).Run();
    return SentenceReply(Status::Ok, "Your account has been deleted.");
}

// A malformed id and an unknown one both answer with JSON null instead of an error. The e-mail
// address is included when the signed-in user asks for their own id.
Reply ViewUser(Context& context, const Call& call) {
    const std::string& id = call.params[0];
    auto record = Rules::IsId(id)
                      ? Accounts::Record(context.db, id, Accounts::OptionalUser(context, call) == id)
                      : std::nullopt;
    return record ? JsonReply(*record) : JsonReply(nullptr);
}

// LinkWallet binds the user id as ?1 and the wallet as ?2 for every kind, so the update text of a
// new entry must keep that numbering.
struct WalletKind {
    const char* path;
    const char* update;
};

// Each chain's statement is fixed text: the chain in the path only picks one of these.
constexpr std::array<WalletKind, 5> WalletKinds{{
    {"wax", "UPDATE users SET wax_wallet = ?2 WHERE id = ?1"},
    {"eth", "UPDATE users SET eth_wallet = ?2 WHERE id = ?1"},
    {"tez", "UPDATE users SET tez_wallet = ?2 WHERE id = ?1"},
    {"mat", "UPDATE users SET mat_wallet = ?2 WHERE id = ?1"},
    {"imx", "UPDATE users SET imx_wallet = ?2 WHERE id = ?1"},
}};

// The two parameters follow the order of the ":" parts in the path. Ownership is checked before
// the form of the wallet address, so a stranger is refused without learning whether the address
// would pass.
Reply LinkWallet(Context& context, const Call& call, const WalletKind& kind) {
    const std::string& id = call.params[0];
    const std::string& wallet = call.params[1];
    Accounts::RequireOwner(context, call, id);
    if (!Rules::IsPlainName(wallet, Rules::MaxWallet))
        throw Refusal(Status::BadRequest, "That wallet address does not look right.");
    context.db.Prepare(kind.update).Bind(1, id).Bind(2, wallet).Run();
    return JsonReply(Accounts::OwnRecord(context.db, id));
}

}  // namespace

// The handlers keep a pointer to the context, so it must live as long as the router can call them.
void AddAccountRoutes(Router& router, Context& context) {
    Context* c = &context;
    router.Add("POST", "auth/register", [c](const Call& call) { return Register(*c, call); });
    router.Add("POST", "auth/login", [c](const Call& call) { return Login(*c, call); });
    router.Add("POST", "auth/verify", [c](const Call& call) { return Verify(*c, call); });
    router.Add("POST", "auth/forgotPassword", [c](const Call& call) { return ForgotPassword(*c, call); });
    router.Add("POST", "auth/forgotPasswordRecovery",
               [c](const Call& call) { return RecoverPassword(*c, call); });
    router.Add("GET", "users/delete", [c](const Call& call) { return DeleteUser(*c, call); });
    router.Add("GET", "users/view/:", [c](const Call& call) { return ViewUser(*c, call); });
    // Capturing the loop variable by reference works because it refers to an element of
    // WalletKinds, which has static storage. The "wax" entry gives the path "users/:/wax/:".
    for (const auto& kind : WalletKinds)
        router.Add("PATCH", std::string("users/:/") + kind.path + "/:", [c, &kind](const Call& call) {
            return LinkWallet(*c, call, kind);
        });
}

}  // namespace Services
