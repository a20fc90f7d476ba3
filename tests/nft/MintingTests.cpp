/*
 * Runs two minting routes against the loopback server from NftTest and checks the exact requests
 * that arrive there. The main route gets a token from the platform server and then posts a form
 * whose Base64 field holds the order; the direct route gets an OAuth token and then posts the
 * order as JSON. MintingTest gives the endpoints different paths on one server, so a recorded path
 * tells which setting was used. The checks index the recorded requests, so the order of token
 * before mint matters throughout.
 */
#include "NftFixture.h"
#include "account/core/HashGenerator.h"
#include "account/core/VelkariAPI.h"
#include "engine/data/Json.h"
#include "engine/host/Analytics.h"
#include "nft/minting/NFTMinting.h"

using namespace NFT;

namespace {

/// Decodes standard Base64 (the test's own, independent of the encoder under test).
std::string FromBase64(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0, value = 0;
    for (char c : text) {
        if (c == '=') break;
        // Characters must come from the alphabet, since find would otherwise give npos. Bits
        // already written out stay in value above the pending ones until the mask below drops
        // them.
        value = (value << 6) | static_cast<int>(alphabet.find(c));
        bits += 6;
        // For "TGFu", T=19 and G=6 make 1222 with 12 bits, and 1222 >> 4 is 76, 'L'. F=5 then
        // brings 10 pending bits, and the masked byte is 97, 'a'.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xff);
        }
    }
    return out;
}

std::string FormField(const std::string& body, const std::string& name) {
    // This takes the first match, so name must not be the tail of an earlier field's name.
    size_t at = body.find(name + "=");
    if (at == std::string::npos) return "<absent>";
    size_t end = body.find('&', at);
    // In "a=1&bc=22&d=3" the field bc has at 4 and end 9, so the value starts at 7 and is 9-4-2-1
    // = 2 long. The last field has no '&' and passes npos, which takes the rest.
    std::string raw =
        body.substr(at + name.size() + 1, end == std::string::npos ? end : end - at - name.size() - 1);
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        // An escape needs both its digits inside raw; a cut-off one at the end is copied as it
        // stands.
        if (raw[i] == '%' && i + 2 < raw.size()) {
            out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            // A bare '+' means a space in a form, so the Base64 order survives only if its own '+'
            // was sent as %2B.
            out += raw[i] == '+' ? ' ' : raw[i];
        }
    }
    return out;
}

}  // namespace

struct MintingTest : NftTest {
    std::vector<std::string> events;
    int sink = 0;
    void SetUp() override {
        NftTest::SetUp();
        // The base ends in a slash and the routes follow it directly, as in /platform/nft/mint.
        Engine::Settings::Set(Core::VelkariAPI::BaseEndpointSetting, {At("platform/")});
        Engine::Settings::Set(Core::VelkariAPI::KeywordSetting, {"k3y!"});
        Engine::Settings::Set(NFTMinting::TokenEndpointSetting, {At("oauth/token")});
        Engine::Settings::Set(NFTMinting::MintEndpointSetting, {At("mint")});
        Engine::Settings::Set(NFTMinting::ServiceUserSetting, {"minter-service"});
        Engine::Settings::Set(NFTMinting::ServicePasswordSetting, {"pa55-phrase-14"});
        Engine::Settings::Set(NFTMinting::MinterAccountSetting, {"minter.wam"});
        sink = Engine::Analytics::AddSink([this](const std::string& name) { events.push_back(name); });
    }
    void TearDown() override {
        // The sink's lambda holds this, so it must be gone before the fixture is destroyed.
        Engine::Analytics::RemoveSink(sink);
        NftTest::TearDown();
    }
};

TEST(HashGenerator, PublishedDigestAndBase64) {
    EXPECT_EQ(Core::HashGenerator::CreateHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Eight bytes are two groups of three and a rest of two, which gives twelve characters with
    // one '=' as padding.
    EXPECT_EQ(Core::HashGenerator::Base64Encode("Lantern!"), "TGFudGVybiE=");
    EXPECT_EQ(Core::HashGenerator::Base64Encode(""), "");
}

TEST_F(MintingTest, MainRouteSendsTheOrderWithAFreshTokenEachTime) {
    Engine::Preferences::SetString("WaxWallet", "mira.wam");
    int tokens = 0;
    Script([&](const ReceivedRequest& request) {
        // Numbering the tokens t1, t2 lets the checks below tell a fresh token from a reused one.
        if (request.path == "/platform/users/authWithWallet")
            return Reply{200, R"({"id":1,"username":"mira","wallet":"mira.wam","token":"t)" +
                                  std::to_string(++tokens) + R"("})"};
        return Reply{200, "{}"};
    });
    int succeeded = 0;
    // This constructor takes the schema before the collection, as the order below shows; the
    // three-argument MintTemplate and AuthTask take the collection first.
    NFTMinting::MintTemplate(NFTTemplateInfo(321, "lights", "lanterns", Chain::Wax), [&] { ++succeeded; });
    // Waiting here keeps the two mints from interleaving, so the requests are token, mint, token,
    // mint.
    ASSERT_TRUE(RunUntil([&] { return succeeded == 1; }));
    NFTMinting::MintTemplate(
        NFTTemplateInfo(321, "lights", "lanterns", Chain::Wax));  // no callback: still sent
    // Without a callback the request count is the one sign that the second mint went out: two
    // requests for each of two mints.
    ASSERT_TRUE(RunUntil([&] { return Seen().size() == 4; }));

    auto seen = Seen();
    EXPECT_EQ(FormField(seen[0].body, "walletAddress"), "mira.wam");
    EXPECT_EQ(seen[0].Header("Authorization"), "<absent>");
    EXPECT_EQ(seen[1].path, "/platform/nft/mint");
    EXPECT_EQ(seen[1].Header("Authorization"), "Bearer t1");
    EXPECT_EQ(seen[3].Header("Authorization"), "Bearer t2") << "every request fetches its own token";
    std::string order = FromBase64(FormField(seen[1].body, "data"));
    // The order is compared as text, so field order and the number type of template matter. The
    // hash covers the keyword directly followed by the wallet name.
    EXPECT_EQ(order,
              R"({"collection":"lanterns","schema":"lights","template":321,"date":"","hour":"","hash":")" +
                  Core::HashGenerator::CreateHash("k3y!mira.wam") + R"("})");
    EXPECT_EQ(succeeded, 1);
    // The keyword may leave the program only inside the digest, so its plain text must not turn up
    // in a log line.
    for (auto& line : lines) EXPECT_EQ(line.find("k3y!"), std::string::npos) << line;
}

TEST_F(MintingTest, FailedTokenStillSendsABareBearerAndTheRefusalIsOnlyLogged) {
    Script([](const ReceivedRequest& request) {
        return request.path.ends_with("authWithWallet") ? Reply{401, "no wallet"} : Reply{403, "refused"};
    });
    bool succeeded = false;
    auto mint = Core::VelkariAPI::Mint("c", "s", 1, [&] { succeeded = true; });
    Await(std::move(mint));
    ASSERT_EQ(Seen().size(), 2u);
    // With no token the header keeps its prefix and trailing space, and the server's refusal is
    // what ends the mint.
    EXPECT_EQ(Seen()[1].Header("Authorization"), "Bearer ");
    EXPECT_FALSE(succeeded);
    // The two messages differ in form: the token error puts the reply body on a new line, the mint
    // error joins it to the code.
    EXPECT_TRUE(Logged("GetTokenAsync: HTTP error 401\nno wallet"));
    EXPECT_TRUE(Logged("ERROR! HTTP error 403refused"));
}

TEST_F(MintingTest, StubsAndTheTextFormSendNothing) {
    EXPECT_FALSE(Await(Core::VelkariAPI::GetXpAsync(Core::StatType::Red, 5)));
    EXPECT_FALSE(Await(Core::VelkariAPI::GetSpAsync(Core::SkillType::Axe, 5)));
    NFTMinting::MintTemplate("lanterns", "lights", 321);
    // The text form returns no task to await, so ten frames give deferred work a chance to send
    // something.
    for (int frame = 0; frame < 10; ++frame) Engine::World::Get().Frame();
    EXPECT_TRUE(Seen().empty());
}

TEST_F(MintingTest, DirectRouteTokenThenOrder) {
    // The direct route takes the new owner from "Wallet", while the main route reads "WaxWallet".
    Engine::Preferences::SetString("Wallet", "mira.wam");
    std::string mintReply = R"({"success":true,"details":""})";
    Script([&](const ReceivedRequest& request) {
        if (request.path == "/oauth/token")
            return Reply{200, R"({"access_token":"acc-1","token_type":"bearer"})"};
        return Reply{200, mintReply};
    });
    bool succeeded = false;
    Await(NFTMinting::AuthTask("lanterns", "lights", 7, [&] { succeeded = true; }));
    ASSERT_EQ(Seen().size(), 2u);
    ReceivedRequest token = Seen()[0], mint = Seen()[1];
    EXPECT_EQ(FormField(token.body, "username"), "minter-service");
    EXPECT_EQ(FormField(token.body, "password"), "pa55-phrase-14");
    EXPECT_EQ(FormField(token.body, "grant_type"), "password");
    EXPECT_EQ(token.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(mint.Header("Authorization"), "Bearer acc-1");
    EXPECT_EQ(mint.body,
              R"({"authorized_minter":"minter.wam","collection_name":"lanterns","schema_name":"lights",)"
              R"("template_id":7,"new_asset_owner":"mira.wam","immutable_data":[],"mutable_data":[],)"
              R"("tokens_to_back":[]})");
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(events.empty());

    // The script captured mintReply by reference, so this changes the next answer. The first task
    // has been awaited, so no request is reading it meanwhile.
    mintReply = R"({"success":false,"details":"x"})";
    succeeded = false;
    Await(NFTMinting::AuthTask("lanterns", "lights", 7, [&] { succeeded = true; }));
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(Logged("Error! x"));
    // The reply's details go into both the log line and the event name. One entry also shows that
    // the successful mint before it recorded none.
    EXPECT_EQ(events, std::vector<std::string>{"Minting-error: x"});
    for (auto& line : lines) EXPECT_EQ(line.find("pa55-phrase-14"), std::string::npos) << line;
}

TEST_F(MintingTest, FailedTokenRequestSendsNoOrder) {
    Script([](const ReceivedRequest&) { return Reply{500, "down"}; });
    Await(NFTMinting::AuthTask("lanterns", "lights", 7, {}));
    // Unlike the main route, this one stops when the token fails.
    EXPECT_EQ(Seen().size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"Minting-error: HTTP error 500"});
}

TEST_F(MintingTest, WithoutServicesNothingIsSentAndOneLineSaysWhy) {
    Engine::Settings::Set(Core::VelkariAPI::BaseEndpointSetting, {""});
    bool succeeded = false;
    Await(Core::VelkariAPI::Mint("c", "s", 1, [&] { succeeded = true; }));
    Await(Core::VelkariAPI::GetStatsAsync());
    // A setting that holds one space counts as unset. The token endpoint is still set, so the mint
    // endpoint has to be checked before a token is requested.
    Engine::Settings::Set(NFTMinting::MintEndpointSetting, {" "});
    Await(NFTMinting::AuthTask("c", "s", 1, [&] { succeeded = true; }));
    EXPECT_TRUE(Seen().empty()) << "not even a token is asked for";
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(CountLogged("no platform server is set"), 2) << "one line for the mint, one for the stats";
    EXPECT_EQ(CountLogged("No mint service is set"), 1);
}
