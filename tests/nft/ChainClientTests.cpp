/*
 * Checks the clients for the chains other than WAX against a scripted test server. The fixture
 * points the service addresses there. A test then scripts the reply, awaits one client call and
 * looks at the returned value, the request that arrived and the log. Failed or unusable replies
 * are expected to come back as zero, an empty text or an absent value, depending on the call.
 */
#include "NftFixture.h"
#include "nft/chains/others/Aggregator.h"
#include "nft/chains/others/EthNFT.h"
#include "nft/chains/others/MaticNFT.h"
#include "nft/chains/others/OtherNFT.h"
#include "nft/chains/others/TezNFT.h"
#include "nft/chains/wax/WaxNFT.h"

using namespace NFT;

struct ChainClientTest : NftTest {
    // A text that is easy to recognise, so that the log lines can be searched for it.
    static constexpr const char* Key = "K3YK3YK3YK3YK3YK3YK3YK3YK3YK3YK3YK";
    void SetUp() override {
        NftTest::SetUp();
        Engine::Settings::Set(Aggregator::BaseSetting, {At("rarible/")});
        Engine::Settings::Set(Aggregator::ExplorerSetting, {At("etherscan/")});
        Engine::Settings::Set(Aggregator::ExplorerKeySetting, {Key});
        Engine::Settings::Set(OtherNFT::ServerSetting, {At("nft")});
        Engine::Settings::Set(Wax::WaxNFT::ChainApiSetting, {At("chain")});
    }
};

TEST_F(ChainClientTest, ExplorerBalanceKeepsEveryDigitAndNeverLogsTheKey) {
    // The result counts units of which 10^18 make one coin, so 2000000000000000000 reads as 2. The
    // second value does not fit a 64-bit integer and must still give 123456.789. A reply with
    // status 0 carries a message in place of a number and gives 0.
    struct Case {
        std::string reply;
        float coins;
    } cases[] = {
        {R"({"status":"1","message":"OK","result":"2000000000000000000"})", 2.0f},
        {R"({"status":"1","message":"OK","result":"123456789012345678901234"})",
         123456.789f},  // past 64 bits
        {R"({"status":"0","message":"NOTOK","result":"Invalid API Key"})", 0.0f},
    };
    for (auto& c : cases) {
        Script([&](const ReceivedRequest&) { return Reply{200, c.reply}; });
        // The tolerance grows with the value, about 0.12 for the large balance, and is zero for
        // the refused reply, which must give exactly 0.
        EXPECT_NEAR(Await(Eth::EthNFT::GetBalance("0xAbC")), c.coins, c.coins * 1e-6f) << c.reply;
    }
    EXPECT_EQ(
        Seen().back().path,
        std::string("/etherscan/api?module=account&action=balance&address=0xAbC&tag=latest&apikey=") + Key);
    Script([](const ReceivedRequest&) { return Reply{500, "fault"}; });
    EXPECT_EQ(Await(Eth::EthNFT::GetBalance("0xAbC")), 0.0f);
    EXPECT_TRUE(Logged("Eth balance: "));
    // The key has to be in the request, as checked above, but in no log line, including those of
    // the failed call.
    for (auto& line : lines) EXPECT_EQ(line.find(Key), std::string::npos) << line;
}

TEST_F(ChainClientTest, CachedWalletsFillOnceFromTheUserRecord) {
    EXPECT_EQ(Eth::EthNFT::Account(), "") << "before any sign-in";
    SignIn("mira.wam", "0xMira", "tz1Mira");
    // The empty answer given before sign-in was not cached, so this call reads the record again
    // and keeps what it finds.
    EXPECT_EQ(Eth::EthNFT::Account(), "0xMira");
    EXPECT_EQ(Tez::TezNFT::Account(), "tz1Mira");
    SignIn("other.wam", "0xOther", "tz1Other");
    EXPECT_EQ(Eth::EthNFT::Account(), "0xMira") << "a later change of the record is not seen";
    EXPECT_EQ(MaticNFT::Account(), "0xOther") << "each client keeps its own cache";
}

TEST_F(ChainClientTest, UnfinishedListingsAnswerAbsent) {
    EXPECT_FALSE(Await(Tez::TezNFT::FetchAllAssets()).has_value());
    EXPECT_FALSE(Await(Eth::EthNFT::FetchAllAssetsInWallet("0x1")).has_value());
    EXPECT_TRUE(Seen().empty()) << "absent at once, nothing sent";
    // The slashes in this wallet show that the owner is escaped in the query: each becomes %2F,
    // while the dots stay as they are.
    SignIn("mira.wam", "0x/../Mira");
    // A successful reply with an empty list still gives an absent value, not an empty one.
    Script([](const ReceivedRequest&) { return Reply{200, R"({"success":true,"data":[]})"}; });
    EXPECT_FALSE(Await(Eth::EthNFT::FetchAssets(NFTTemplateInfo(12, "lights", "lanterns", Chain::Ethereum))));
    // The wallet cache lasts for the program, so an earlier test in this process may have filled it.
    std::string owner = Eth::EthNFT::Account() == "0x/../Mira" ? "0x%2F..%2FMira" : Eth::EthNFT::Account();
    EXPECT_EQ(Seen().back().path, "/rarible/v0.1/assets?owner=" + owner +
                                      "&collection_name=lanterns&schema_name=lights&template_id=12");
    Script([](const ReceivedRequest&) { return Reply{404, "no"}; });
    EXPECT_FALSE(Await(Tez::TezNFT::GetTemplate(9)).has_value());
    EXPECT_TRUE(
        Logged("Something went wrong while fetching Tezos NFT-data from Rarible: HTTP error 404\nURL: " +
               At("rarible/v0.1/assets?template_id=9&limit=100&order=desc&sort=asset_id")));
}

TEST_F(ChainClientTest, WalletPreferencePerChain) {
    Engine::Preferences::SetString("WaxWallet", "shared.wam");
    Engine::Preferences::SetString("ETHWallet", "0xEth");
    // Neo has no wallet of its own here and gets the one stored for WAX, while Solana gets an
    // empty text.
    EXPECT_EQ(OtherNFT::GetWallet(Chain::Neo), "shared.wam");
    EXPECT_EQ(OtherNFT::GetWallet(Chain::Ethereum), "0xEth");
    EXPECT_EQ(OtherNFT::GetWallet(Chain::Solana), "");
    // Storing a wallet under this key changes nothing, so the answer for Flow stays empty.
    Engine::Preferences::SetString("FlowWallet", "flow");
    EXPECT_EQ(OtherNFT::GetWallet(Chain::Flow), "");
}

TEST_F(ChainClientTest, NftServerTriesFiveTimes) {
    Script([](const ReceivedRequest&) { return Reply{502, "gateway"}; });
    // A default template info goes out as template -1, empty names and chain 0, which the body
    // below spells out.
    EXPECT_FALSE(Await(OtherNFT::FetchAssets(NFTTemplateInfo())).has_value());
    auto seen = Seen();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].path, "/nft/FetchAsset");
    EXPECT_EQ(seen[0].body,
              R"({"NFTTemplateInfo":{"template":-1,"schema":"","collection":"","chain":0},"wallet":""})");
    // Attempts are numbered from 0, so five requests log retries 0 to 4, and the closing message
    // comes once after the last.
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_TRUE(Logged("\nRetry: " + std::to_string(attempt)));
    EXPECT_EQ(CountLogged("Retried NFT Fetch 5 times, and still couldn't get it :("), 1);
}

TEST_F(ChainClientTest, TableBalanceTexts) {
    Script([](const ReceivedRequest&) { return Reply{200, R"({"rows":[{"balance":"3.0000 TEZ"}]})"}; });
    // Uses the same Tezos wallet as the cache test, so a wallet kept from there gives the same
    // scope.
    SignIn("", "", "tz1Mira");
    EXPECT_EQ(Await(Tez::TezNFT::GetBalance()), "3.0000 TEZ");
    EXPECT_NE(Seen().back().body.find(R"("scope":"tz1Mira")"), std::string::npos);
    // An empty table means a balance of "0", while the failed request further down gives an empty
    // text, so a caller can tell the two apart.
    Script([](const ReceivedRequest&) { return Reply{200, R"({"rows":[]})"}; });
    EXPECT_EQ(Await(OtherNFT::GetBalance()), "0");
    EXPECT_NE(Seen().back().body.find(R"("scope":"")"), std::string::npos);
    Script([](const ReceivedRequest&) { return Reply{500, ""}; });
    EXPECT_EQ(Await(OtherNFT::GetBalance()), "");
}
