// Both ways of minting, in the shapes the game sends, checked in the services' own database.
#include "Fixture.h"
#include "services/Database.h"

#include <sodium.h>

#include <array>
#include <cstdlib>

namespace ServicesTest {
namespace {

// Returns 64 lowercase hex digits. libsodium also writes a closing zero byte, so the buffer holds
// 65 characters and the last is dropped; otherwise the hash would carry a stray NUL into the
// order.
std::string Sha256Hex(const std::string& text) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

// The encoded length from libsodium counts the closing zero byte, which is removed at the end:
// "ab" needs 5 bytes and returns the 4 characters "YWI=". This variant can contain '+', '/' and
// '=', which PostForm has to escape.
std::string Base64(const std::string& text) {
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    out.pop_back();
    return out;
}

/// The platform order as the game writes it: JSON in field order, then Base64.
std::string PlatformOrder(const std::string& collection, int templateId, const std::string& hash) {
    // The hash is a parameter and not computed here, so that a test can pair a sound order with a
    // hash of the wrong text.
    Json order{{"collection", collection},
               {"schema", "lanterns"},
               {"template", templateId},
               {"date", ""},
               {"hour", ""},
               {"hash", hash}};
    return Base64(order.dump());
}

// One row of the mints table without its id. The defaulted comparison lets a test check the whole
// table against a literal list.
struct Mint {
    std::string route, minter, owner, collection, schema;
    std::int64_t templateId;
    bool operator==(const Mint&) const = default;
};

struct ServicesMintTest : ServicesFixture {
    // The variable lives in the test process and would carry over into later tests run in it.
    // TearDown also runs when an ASSERT leaves the test early, and unsetting a variable that was
    // never set does no harm.
    void TearDown() override { unsetenv("MORVANTHEL_PLATFORM_HASH_SECRET"); }

    // Reads the table itself instead of relying on replies, which proves that refused orders left
    // no row. Rows come in id order, so back() is the one with the highest id.
    std::vector<Mint> Mints() {
        Services::Database db(dir.path() / "services.sqlite");
        auto rows = db.Prepare(
            "SELECT route, minter, owner, collection, schema_name, template_id FROM mints ORDER BY id");
        std::vector<Mint> found;
        while (rows.Step())
            found.push_back(
                {rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4), rows.Int(5)});
        return found;
    }
    // Signs in by wallet name alone and returns the token. The checks are EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value.
    std::string WalletToken(const std::string& wallet) {
        auto answer = client->PostForm("/platform/users/authWithWallet", {{"walletAddress", wallet}});
        EXPECT_EQ(answer.status, 200) << answer.body;
        auto user = answer.json();
        EXPECT_EQ(user["wallet"], wallet);
        return user["token"];
    }
};

TEST_F(ServicesMintTest, PlatformOrderMintsToTheTokensWalletWhenItsHashFits) {
    std::string token = WalletToken("mira.wam");
    // The order names no owner. The wallet behind the token supplies it, and the hash in the order
    // must be that of the same wallet.
    auto minted = client->PostForm("/platform/nft/mint",
                                   {{"data", PlatformOrder("relics", 7, Sha256Hex("mira.wam"))}}, token);
    ASSERT_EQ(minted.status, 200) << minted.body;
    EXPECT_EQ(minted.json()["success"], true);

    struct Case {
        const char* what;
        std::string data;
        std::string bearer;
        int status;
    };
    // These orders use template 8, so one that slipped through would be visible beside the
    // accepted 7. A missing or unknown token gives 401, a hash that does not fit the token's
    // wallet 403, and malformed data 400.
    const Case refused[] = {
        {"no token", PlatformOrder("relics", 8, Sha256Hex("mira.wam")), "", 401},
        {"a made-up token", PlatformOrder("relics", 8, Sha256Hex("mira.wam")), "feed", 401},
        {"a hash of another wallet", PlatformOrder("relics", 8, Sha256Hex("other.wam")), token, 403},
        {"no Base64", "not base64!", token, 400},
        {"no collection", PlatformOrder("", 8, Sha256Hex("mira.wam")), token, 400},
    };
    for (const auto& c : refused) {
        auto answer = client->PostForm("/platform/nft/mint", {{"data", c.data}}, c.bearer);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        ExpectSentence(answer, c.status);
    }
    ExpectSentence(client->PostForm("/platform/users/authWithWallet", {{"walletAddress", "a/../b"}}), 400);
    // Only the first order left a row. Its minter is empty, since a platform order names none.
    EXPECT_EQ(Mints(), (std::vector<Mint>{{"platform", "", "mira.wam", "relics", "lanterns", 7}}));

    // With a keyword set, the hash is taken over the keyword and the wallet together.
    setenv("MORVANTHEL_PLATFORM_HASH_SECRET", "k3y!", 1);
    // A running program keeps the environment it was started with, so the keyword takes effect
    // only after a restart.
    Restart();
    token = WalletToken("mira.wam");
    // The bare wallet hash that minted earlier must now be refused.
    EXPECT_EQ(client
                  ->PostForm("/platform/nft/mint",
                             {{"data", PlatformOrder("relics", 9, Sha256Hex("mira.wam"))}}, token)
                  .status,
              403);
    EXPECT_EQ(client
                  ->PostForm("/platform/nft/mint",
                             {{"data", PlatformOrder("relics", 9, Sha256Hex("k3y!mira.wam"))}}, token)
                  .status,
              200);
    // The restart kept the data directory, so the count includes the earlier mint of template 7.
    EXPECT_EQ(Mints().size(), 2u);
    EXPECT_EQ(Mints().back().templateId, 9);
}

TEST_F(ServicesMintTest, ServiceOrderNeedsAPasswordGrantAndSaysWhyItRefuses) {
    Account minter = SignUp(*client, "minter");
    // Asks for a mint token with a form, not JSON. The type is a parameter so that correct
    // credentials can be tried with an unsupported grant.
    auto grant = [&](const std::string& name, const std::string& password, const std::string& type) {
        return client->PostForm("/mint/token",
                                {{"username", name}, {"password", password}, {"grant_type", type}});
    };
    EXPECT_EQ(grant("minter", "wrong", "password").status, 401);
    EXPECT_EQ(grant("minter", minter.password, "client_credentials").status, 400);
    auto granted = grant("minter", minter.password, "password");
    ASSERT_EQ(granted.status, 200) << granted.body;
    std::string access = granted.json()["access_token"];
    // Searches the bodies of all replies this client has received so far, sign-up included, for
    // the password.
    ExpectNoReplyHolds({minter.password});

    // The authorized minter is a field of the order and differs from the account name "minter";
    // the stored row is expected to carry "minter.wam".
    Json order{{"authorized_minter", "minter.wam"}, {"collection_name", "relics"},
               {"schema_name", "lanterns"},         {"template_id", 12},
               {"new_asset_owner", "mira.wam"},     {"immutable_data", Json::array()},
               {"mutable_data", Json::array()},     {"tokens_to_back", Json::array()}};
    EXPECT_EQ(client->Post("/mint/assets", order).status, 401) << "no token";
    EXPECT_EQ(client->Post("/mint/assets", order, minter.token).status, 401)
        << "an account token is not a mint token";
    // The body is JSON without the form's data field, yet 401 is expected, so the token has to be
    // judged before the body.
    EXPECT_EQ(client->Post("/platform/nft/mint", order, access).status, 401) << "nor a wallet token";
    auto minted = client->Post("/mint/assets", order, access);
    ASSERT_EQ(minted.status, 200) << minted.body;
    EXPECT_EQ(minted.json()["success"], true);

    Json noOwner = order;
    noOwner["new_asset_owner"] = "";
    auto refused = client->Post("/mint/assets", noOwner, access);
    // This route reports a refused order as status 200 with success false and a reason in details,
    // so ExpectSentence does not apply here.
    ASSERT_EQ(refused.status, 200) << "a refusal is a reply of its own";
    EXPECT_EQ(refused.json()["success"], false);
    EXPECT_FALSE(refused.json()["details"].get<std::string>().empty());

    // The order without an owner must leave no row behind.
    EXPECT_EQ(Mints(), (std::vector<Mint>{{"service", "minter.wam", "mira.wam", "relics", "lanterns", 12}}));
}

}  // namespace
}  // namespace ServicesTest
