// The two ways of minting an NFT: the platform server's wallet token and mint order, and the mint
// token service with its mint service. No chain is involved: a mint is a row in `mints`.
#include "services/Context.h"
#include "services/Database.h"
#include "services/Http.h"
#include "services/Routes.h"
#include "services/Rules.h"
#include "services/Secrets.h"

#include <sodium.h>

#include <array>
#include <climits>

namespace Services {

namespace {

// Sets both the stored expiry and the expires_in reported to the client, so the two agree.
constexpr std::int64_t TokenLifetimeSeconds = std::int64_t{60} * 60;
// Limits the Base64 text after form decoding: 16384 characters hold at most 12288 bytes of JSON.
constexpr size_t MaxOrder = size_t{16} * 1024;
constexpr size_t MaxGrant = 16;
/// An order names its collection and schema as the chain does: at most twelve characters there,
/// but the stand-in allows a little more.
constexpr size_t MaxChainName = 64;

// The -1 lets callers tell a non-digit from the digit 0.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// One field of an "application/x-www-form-urlencoded" body, decoded; none when it is absent.
std::optional<std::string> FormField(const std::string& body, std::string_view name) {
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string_view pair(body.data() + start, end - start);
        size_t equals = pair.find('=');
        // The name is compared as sent, without decoding, and the first match wins. A pair without
        // "=" has the whole pair as its name and an empty value.
        if (pair.substr(0, equals) == name) {
            std::string value;
            std::string_view raw = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
            for (size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '+') {
                    // Form encoding writes a space as "+", so a real plus sign must arrive as
                    // "%2B". This matters for Base64 values, where "+" is a digit.
                    value += ' ';
                } else if (raw[i] == '%' && i + 2 < raw.size() && HexValue(raw[i + 1]) >= 0 &&
                           HexValue(raw[i + 2]) >= 0) {
                    value += static_cast<char>(HexValue(raw[i + 1]) * 16 + HexValue(raw[i + 2]));
                    i += 2;
                } else {
                    // A "%" without two hex digits after it is kept literally.
                    value += raw[i];
                }
            }
            return value;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// A field that is present but empty passes, so callers that need content must check for it. The
// length is measured after decoding: "%41" counts as one byte.
std::string RequiredFormField(const Call& call, std::string_view name, size_t maxLength) {
    auto value = FormField(call.body, name);
    if (!value) throw Refusal(Status::BadRequest, "The field " + std::string(name) + " is missing.");
    if (value->size() > maxLength)
        throw Refusal(Status::BadRequest, "The field " + std::string(name) + " is too long.");
    return *value;
}

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // sodium_bin2hex also writes a closing NUL: 32 bytes need 64 digits plus one, and pop_back
    // drops that extra character again.
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

std::optional<std::string> FromBase64(const std::string& text) {
    // Decoding never yields more bytes than there are characters, so the text's own size is
    // enough; "QUI=" is 4 characters and gives the 2 bytes "AB".
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // With no ignored characters and no end pointer, libsodium fails on anything it can't decode
    // to the end, including spaces and line breaks. This variant also expects the "=" padding.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

/// Hands out a token of one kind ("wallet" or "service") for a subject and keeps only its digest.
std::string IssueToken(Database& db, const char* kind, const std::string& subject) {
    // The plain token exists only in the return value; the table gets its digest, so a lost token
    // can't be read back and a new one must be issued.
    std::string token = Secrets::NewToken();
    // Expired rows are cleared whenever a token is issued. The condition is the exact opposite of
    // the one in TokenSubject: a token issued when Now is 1000 expires at 4600, is accepted at
    // 4599, and at 4600 is refused and may be deleted.
    db.Prepare("DELETE FROM mint_tokens WHERE expires <= ?1").Bind(1, Context::Now()).Run();
    db.Prepare("INSERT INTO mint_tokens (digest, kind, subject, expires) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, Secrets::Digest(token))
        .Bind(2, std::string_view(kind))
        .Bind(3, subject)
        .Bind(4, Context::Now() + TokenLifetimeSeconds)
        .Run();
    return token;
}

/// The subject of the request's bearer token of that kind; refuses a missing or unknown one.
std::string TokenSubject(Database& db, const char* kind, const Call& call) {
    if (!call.bearer.empty()) {
        // The kind is part of the lookup, so a wallet token doesn't open the service mint, nor a
        // service token the platform mint. An absent, unknown, expired or wrong-kind token ends in
        // the same refusal.
        auto statement =
            db.Prepare("SELECT subject FROM mint_tokens WHERE digest = ?1 AND kind = ?2 AND expires > ?3");
        statement.Bind(1, Secrets::Digest(call.bearer))
            .Bind(2, std::string_view(kind))
            .Bind(3, Context::Now());
        if (statement.Step()) return statement.Text(0);
    }
    throw Refusal(Status::Unauthorized, "The request needs a valid token.");
}

// Stores one mint as given; callers must have checked the values first. It is a plain INSERT, so
// nothing here merges a repeated order with an earlier one.
void Record(Database& db, const char* route, const std::string& minter, const std::string& owner,
            const std::string& collection, const std::string& schema, std::int64_t templateId) {
    db.Prepare(
          "INSERT INTO mints (route, minter, owner, collection, schema_name, template_id, minted) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, std::string_view(route))
        .Bind(2, minter)
        .Bind(3, owner)
        .Bind(4, collection)
        .Bind(5, schema)
        .Bind(6, templateId)
        .Bind(7, Context::Now())
        .Run();
}

// ---- The platform server --------------------------------------------------------------------------

Reply AuthWithWallet(Context& context, const Call& call) {
    std::string wallet = RequiredFormField(call, "walletAddress", Rules::MaxWallet);
    // Also refuses an empty address, which RequiredFormField lets through.
    if (!Rules::IsPlainName(wallet, Rules::MaxWallet))
        throw Refusal(Status::BadRequest, "That wallet address does not look right.");
    Json user;
    user["id"] = 0;
    user["username"] = wallet;
    user["wallet"] = wallet;
    // The wallet becomes the token's subject, which PlatformMint later reads back as the owner.
    user["token"] = IssueToken(context.db, "wallet", wallet);
    return JsonReply(user);
}

/// The order is the Base64 of a JSON record in the form field "data"; its hash proves that the
/// sender knows the shared keyword for the token's wallet.
Reply PlatformMint(Context& context, const Call& call) {
    // Comes first, so a request without a live wallet token is refused before its order is
    // decoded.
    std::string wallet = TokenSubject(context.db, "wallet", call);
    auto text = FromBase64(RequiredFormField(call, "data", MaxOrder));
    if (!text) throw Refusal(Status::BadRequest, "The mint order is not Base64.");
    // Wrapping the decoded text in a Call reuses Object(), which refuses anything but a JSON
    // object with a 400.
    Call inner;
    inner.body = *text;
    Json order = inner.Object();
    std::string collection = TextField(order, "collection", MaxChainName);
    std::string schema = TextField(order, "schema", MaxChainName);
    std::int64_t templateId = IntField(order, "template", 0, INT32_MAX);
    // 64 is the length of a SHA-256 digest in hex.
    std::string hash = TextField(order, "hash", 64);
    // TextField refuses a missing field but accepts an empty one, hence this extra check.
    if (collection.empty() || schema.empty())
        throw Refusal(Status::BadRequest, "The mint order needs a collection and a schema.");
    // The keyword comes directly before the wallet, with no separator: keyword "k" and wallet "w"
    // hash the text "kw". Sha256Hex writes lower-case digits.
    if (!Secrets::SameText(hash, Sha256Hex(context.settings.mintKeyword + wallet)))
        throw Refusal(Status::Forbidden, "The mint order's hash does not fit the wallet.");
    // The owner is the token's wallet, not a value from the order, and this route has no separate
    // minter.
    Record(context.db, "platform", "", wallet, collection, schema, templateId);
    Json reply;
    reply["success"] = true;
    reply["owner"] = wallet;
    reply["template"] = templateId;
    return JsonReply(reply);
}

// ---- The mint token service and the mint service --------------------------------------------------

/// A password grant for a local account: its user name (or e-mail address) and password.
Reply ServiceToken(Context& context, const Call& call) {
    std::string grant = RequiredFormField(call, "grant_type", MaxGrant);
    std::string name = RequiredFormField(call, "username", Rules::MaxEmail);
    std::string password = RequiredFormField(call, "password", Rules::MaxPassword);
    // Checked after all three fields are read, so a missing user name or password is reported
    // before an unsupported grant.
    if (grant != "password") throw Refusal(Status::BadRequest, "Only the password grant is offered.");
    // ?1 appears twice, so a single Bind compares the name with both columns.
    auto user = context.db.Prepare("SELECT id, password_hash FROM users WHERE user_name = ?1 OR email = ?1");
    user.Bind(1, name);
    // Step must succeed before Text(1) is read, which the short-circuit ensures. An unknown name
    // and a wrong password get the same sentence.
    if (!user.Step() || !Secrets::VerifyPassword(user.Text(1), password))
        throw Refusal(Status::Unauthorized, "The user name or password is wrong.");
    Json reply;
    // The subject is the account's id, whichever of user name or e-mail address was typed.
    reply["access_token"] = IssueToken(context.db, "service", user.Text(0));
    reply["token_type"] = "bearer";
    reply["expires_in"] = TokenLifetimeSeconds;
    return JsonReply(reply);
}

/// A refused order still answers 200: the reply's `success` and `details` say why.
Reply ServiceMint(Context& context, const Call& call) {
    // Called for its refusal: without a live service token the request ends here with 401.
    TokenSubject(context.db, "service", call);
    Json order = call.Object();
    auto refuse = [](const std::string& details) {
        Json reply;
        reply["success"] = false;
        reply["details"] = details;
        return JsonReply(reply);
    };
    // These text fields are optional so that a missing one reads as empty and reaches refuse()
    // with its details. A field of the wrong type or length still throws and answers 400.
    std::string minter = TextField(order, "authorized_minter", Rules::MaxWallet, false);
    std::string collection = TextField(order, "collection_name", MaxChainName, false);
    std::string schema = TextField(order, "schema_name", MaxChainName, false);
    std::string owner = TextField(order, "new_asset_owner", Rules::MaxWallet, false);
    // The range admits negative numbers so that -5 gets the 200 reply with details below. A
    // missing, fractional or larger-than-32-bit value is refused with 400 instead.
    std::int64_t templateId = IntField(order, "template_id", INT32_MIN, INT32_MAX);
    if (minter.empty()) return refuse("authorized_minter is empty");
    if (collection.empty() || schema.empty()) return refuse("collection_name and schema_name are needed");
    if (templateId < 0) return refuse("template_id must not be negative");
    // IsPlainName fails on empty text too, so a missing owner is refused here.
    if (!Rules::IsPlainName(owner, Rules::MaxWallet)) return refuse("new_asset_owner is not an account");
    Record(context.db, "service", minter, owner, collection, schema, templateId);
    Json reply;
    reply["success"] = true;
    reply["details"] = "minted template " + std::to_string(templateId) + " to " + owner;
    return JsonReply(reply);
}

}  // namespace

void AddPlatformRoutes(Router& router, Context& context) {
    // The handlers keep this pointer, so the context must outlive the router.
    Context* c = &context;
    router.Add("POST", "users/authWithWallet", [c](const Call& call) { return AuthWithWallet(*c, call); });
    router.Add("POST", "nft/mint", [c](const Call& call) { return PlatformMint(*c, call); });
}

void AddMintRoutes(Router& router, Context& context) {
    // As above, the stored handlers need the context for as long as the router can call them.
    Context* c = &context;
    router.Add("POST", "token", [c](const Call& call) { return ServiceToken(*c, call); });
    router.Add("POST", "assets", [c](const Call& call) { return ServiceMint(*c, call); });
}

}  // namespace Services
