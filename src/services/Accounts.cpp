/*
 * Builds user records as JSON and manages the tokens that stand for a signed-in user. OwnRecord
 * and Records wrap Record for the owner's view and the public one. IssueToken stores a token's
 * digest with an expiry, and TokenOwner finds the user again through the same digest.
 * SignedInUser, RequireOwner and OptionalUser build on that lookup and differ in what they refuse.
 */
#include "services/Accounts.h"

#include "services/Database.h"
#include "services/Secrets.h"

namespace Services::Accounts {

namespace {

// Thirty days, or 2,592,000; it is added to Context::Now(), so that clock has to count in seconds.
constexpr std::int64_t TokenLifetimeSeconds = 30LL * 24 * 60 * 60;

// The statement must take the id as ?1 and deliver the wanted value in its first column. No rows
// give an empty array, not null.
Json Column(Database& db, const char* sql, const std::string& id) {
    Json list = Json::array();
    auto statement = db.Prepare(sql);
    statement.Bind(1, id);
    while (statement.Step()) list.push_back(statement.Text(0));
    return list;
}

// A token whose expiry equals the present time no longer counts, which agrees with the <= in
// IssueToken's clean-up. An empty result stands for a missing, unknown or expired token alike.
std::string TokenOwner(Context& context, const std::string& token) {
    if (token.empty()) return {};
    auto statement = context.db.Prepare("SELECT user_id FROM tokens WHERE digest = ?1 AND expires > ?2");
    statement.Bind(1, Secrets::Digest(token)).Bind(2, Context::Now());
    return statement.Step() ? statement.Text(0) : std::string();
}

}  // namespace

std::optional<Json> Record(Database& db, const std::string& id, bool forOwner) {
    auto user = db.Prepare(
        "SELECT id, user_name, email, display_name, picture_path, pfp_chain, use_pfp, bio, wax_wallet, "
        "eth_wallet, tez_wallet, mat_wallet, imx_wallet, role, viewed_profile, is_verified FROM users WHERE "
        "id = ?1");
    user.Bind(1, id);
    if (!user.Step()) return std::nullopt;
    Json record;
    record["_id"] = user.Text(0);
    record["userName"] = user.Text(1);
    // The key is there for every viewer, so both views of the record have the same shape.
    record["email"] = forOwner ? user.Text(2) : std::string();
    record["displayName"] = user.Text(3);
    record["picturePath"] = user.Text(4);
    record["pfpChain"] = user.Text(5);
    record["usePfp"] = user.Int(6) != 0;
    record["bio"] = user.Text(7);
    // This list and the next read one table from opposite sides. The second sort key orders
    // entries with equal times, which keeps the cut at 1000 repeatable.
    record["following"] = Column(
        db, "SELECT follow_id FROM following WHERE user_id = ?1 ORDER BY since, follow_id LIMIT 1000", id);
    record["followers"] = Column(
        db, "SELECT user_id FROM following WHERE follow_id = ?1 ORDER BY since, user_id LIMIT 1000", id);
    record["waxCollections"] = Column(
        db, "SELECT name FROM loved_collections WHERE user_id = ?1 ORDER BY since, name LIMIT 1000", id);
    record["waxWallet"] = user.Text(8);
    record["ethWallet"] = user.Text(9);
    record["tezWallet"] = user.Text(10);
    record["matWallet"] = user.Text(11);
    record["imxWallet"] = user.Text(12);
    record["artist"] = false;
    record["transactions"] = Json::array();
    record["role"] = user.Text(13);
    record["viewedProfile"] = user.Int(14);
    record["impressions"] = 0;
    record["isVerified"] = user.Int(15) != 0;
    // These three are constants, and the query above does not select the columns for codes, so a
    // stored code cannot reach a reply.
    record["verificationCode"] = 0;
    record["passwordRecoveryTime"] = "";
    record["passwordRecoveryHash"] = "";
    return record;
}

Json OwnRecord(Database& db, const std::string& id) {
    auto record = Record(db, id, true);
    if (!record) throw Refusal(Status::NotFound, "There is no such user.");
    return std::move(*record);
}

// An id costs up to four queries, one for the user and three for the lists, and a repeated id is
// listed again.
Json Records(Database& db, const std::vector<std::string>& ids) {
    Json list = Json::array();
    for (const auto& id : ids)
        if (auto record = Record(db, id, false)) list.push_back(std::move(*record));
    return list;
}

bool Exists(Database& db, const std::string& id) {
    auto statement = db.Prepare("SELECT 1 FROM users WHERE id = ?1");
    statement.Bind(1, id);
    return statement.Step();
}

std::string IssueToken(Context& context, const std::string& userId) {
    std::string token = Secrets::NewToken();
    // Each sign-in clears the expired tokens of all users. The user's other live tokens stay, so
    // several sessions can be open at once.
    context.db.Prepare("DELETE FROM tokens WHERE expires <= ?1").Bind(1, Context::Now()).Run();
    context.db.Prepare("INSERT INTO tokens (digest, user_id, expires) VALUES (?1, ?2, ?3)")
        .Bind(1, Secrets::Digest(token))
        .Bind(2, userId)
        .Bind(3, Context::Now() + TokenLifetimeSeconds)
        .Run();
    return token;
}

std::string SignedInUser(Context& context, const Call& call) {
    // TokenOwner also returns empty for an empty token, so this case is taken first to get its own
    // message.
    if (call.bearer.empty()) throw Refusal(Status::Unauthorized, "Please sign in first.");
    std::string user = TokenOwner(context, call.bearer);
    if (user.empty()) throw Refusal(Status::Unauthorized, "Your session has ended. Please sign in again.");
    return user;
}

void RequireOwner(Context& context, const Call& call, const std::string& userId) {
    if (SignedInUser(context, call) != userId)
        throw Refusal(Status::Forbidden, "That record belongs to another account.");
}

std::string OptionalUser(Context& context, const Call& call) { return TokenOwner(context, call.bearer); }

}  // namespace Services::Accounts
