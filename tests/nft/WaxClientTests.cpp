/*
 * Runs the WAX client against scripted loopback servers and checks the requests it sends, the
 * records it returns and the lines it logs. A test sets the hosts, scripts the replies, awaits a
 * call and then inspects the received requests. The client keeps its host pool and cursor in
 * shared state, and the pool's age follows the engine's clock, so SetUp ages it to make host order
 * predictable. The balance parser is tested on its own, without a server.
 */
#include <fstream>

#include "NftFixture.h"
#include "engine/scene/Time.h"
#include "nft/chains/wax/WaxNFT.h"
#include "support/TestCertificate.h"

using namespace NFT;
using Wax::WaxNFT;

namespace {

/// An asset page in the shape the public hosts send: numbers as strings, nulls, unknown keys.
std::string AssetPage(const std::vector<std::pair<std::string, std::string>>& assets) {
    // The id and template id are pasted inside JSON quotes without escaping, so callers must pass
    // plain digits. An empty list gives a valid page whose data array is empty.
    std::string data;
    for (auto& [id, templateId] : assets) {
        if (!data.empty()) data += ",";
        data.append(R"({"contract":"atomicassets","asset_id":")")
            .append(id)
            .append(R"(","owner":"mira.wam","name":"Lantern",
            "is_transferable":true,"is_burnable":true,"template_mint":"3","burned_by_account":null,
            "collection":{"collection_name":"lanterns","name":null,"img":null,"author":"mira.wam",
                          "market_fee":0.05,"unknown":[1,2],
                          "data":{"img":null,"images":"{\"banner\":\"Qm1\"}","socials":"{\"x\":\"lanterns\"}"}},
            "schema":{"schema_name":"lights","format":[{"name":"name","type":"string"}]},
            "template":{"template_id":")")
            .append(templateId)
            .append(R"(","max_supply":"100","issued_supply":"12",
                        "immutable_data":{"name":"Lantern","img":"QmPicture"}},
            "data":{"img":"QmPicture","name":"Lantern","description":"A warm light"},
            "backed_tokens":[],"updated_at_time":"1700000000000"})");
    }
    return R"({"success":true,"data":[)" + data + R"(],"query_time":1767000000000})";
}

}  // namespace

// Gives the tests three pool hosts, told apart by the first path segment of a request. Each test
// starts with an expired pool, so its first fetch rebuilds the pool and is answered by h1.
struct WaxClientTest : NftTest {
    void SetUp() override {
        NftTest::SetUp();
        Engine::Settings::Set(WaxNFT::NodePoolSetting, {At("h0"), At("h1"), At("h2")});
        // Settings alone do not replace a pool that is still young. The pool is aged past 600
        // seconds, rebuilt from the hosts set above, and then aged again so that the test's own
        // first request triggers another rebuild. At 60 frames a second, 601 * 60 frames are 601
        // seconds.
        WaxNFT::CheckNodes();
        // A fresh pool for every test: age the current one past its lifetime.
        for (int frame = 0; frame < 601 * 60; ++frame) Engine::Time::Advance();
        WaxNFT::CheckNodes();
        for (int frame = 0; frame < 601 * 60; ++frame) Engine::Time::Advance();
    }
    // Takes the two characters after the leading slash, so "/h1/atomicassets" gives "h1". Host
    // names in this fixture must therefore be two characters long.
    std::string Host(const ReceivedRequest& request) { return request.path.substr(1, 2); }
};

TEST_F(WaxClientTest, RequestsWalkThePoolAndStopAfterOneTryPerHost) {
    SignIn("mira.wam");
    // Every host fails, so the client has to walk the whole pool: h1, h2, then round to h0, and
    // stop there.
    Script([](const ReceivedRequest&) { return Reply{500, "down"}; });
    auto result = Await(WaxNFT::FetchAllAssets());
    EXPECT_FALSE(result.has_value());
    auto seen = Seen();
    ASSERT_EQ(seen.size(), 3u) << "one try per host, never a fourth";
    EXPECT_EQ(Host(seen[0]), "h1") << "right after a rebuild the second host answers first";
    EXPECT_EQ(Host(seen[1]), "h2");
    EXPECT_EQ(Host(seen[2]), "h0");
    // The message names the host that failed, and h2 is the second one tried.
    EXPECT_TRUE(Logged("Something went wrong while fetching NFT-data on EndPoint " + At("h2") +
                       ": HTTP error 500\nURL: " + At("h2") + "/atomicassets/v1/assets?owner=mira.wam"));
    EXPECT_TRUE(Logged("\nRetry: 2"));
    EXPECT_TRUE(Logged("Retried NFT Fetch 3 times, and still couldn't get it :("));
}

TEST_F(WaxClientTest, PoolIsKeptFor600SecondsAndThenBuiltAfresh) {
    SignIn("mira.wam");
    Script([](const ReceivedRequest&) { return Reply{200, AssetPage({})}; });
    Await(WaxNFT::FetchAllAssets());  // builds the pool; answered by h1
    // The frames add up over both loops: 599 seconds keeps the pool, and 121 more frames take it
    // just past 600. The cursor shows which happened, because a kept pool moves on to h2 and a
    // rebuilt one starts at h1 again.
    for (int frame = 0; frame < 599 * 60; ++frame) Engine::Time::Advance();
    Await(WaxNFT::FetchAllAssets());
    EXPECT_EQ(Host(Seen().back()), "h2") << "a pool of 599 seconds keeps its cursor";
    for (int frame = 0; frame < 2 * 60 + 1; ++frame) Engine::Time::Advance();
    Await(WaxNFT::FetchAllAssets());
    EXPECT_EQ(Host(Seen().back()), "h1") << "an older pool is rebuilt with its cursor at the start";
}

TEST_F(WaxClientTest, AssetListingSendsItsQueryAndMapsEveryAsset) {
    Script([](const ReceivedRequest&) { return Reply{200, AssetPage({{"1099", "5"}, {"1100", "5"}})}; });
    // The slash in the wallet must arrive as %2F, otherwise it could change the shape of the
    // request. The true argument asks for descending order, which shows as order=desc.
    auto result = Await(WaxNFT::FetchAllAssets("lanterns", "wax/x", 2, 50, true, AssetSort::TemplateMint));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(Seen().at(0).path,
              "/h1/atomicassets/v1/assets?owner=wax%2Fx&order=desc&sort=template_mint"
              "&collection_whitelist=lanterns&page=2&limit=50")
        << "a wallet never reaches another path or query";
    // Both assets share template 5 and still give two records, unlike FetchAssets, which merges
    // them.
    ASSERT_EQ(result->size(), 2u) << "no grouping: one record per asset";
    const NftTemplateObject& first = result->front();
    EXPECT_EQ(first.TemplateInfo.template_, 5) << "numeric strings are read as numbers";
    EXPECT_EQ(first.CollectionName, "") << "a null name reads as empty text";
    EXPECT_EQ(first.Description, "A warm light");
    ASSERT_EQ(first.assets.size(), 1u);
    // The asset id stays text while mint and supplies become numbers, although the reply quotes
    // them all.
    EXPECT_EQ(first.assets[0].assetID, "1099");
    EXPECT_EQ(first.assets[0].mint, 3);
    EXPECT_EQ(first.assets[0].issuedSupply, 12);
    EXPECT_EQ(first.assets[0].maxSupply, 100);
}

TEST_F(WaxClientTest, BlankWalletsAskNothing) {
    // Nobody is signed in here, so a call without a usable wallet has no account to fall back on.
    // Listings come back absent, whereas the count comes back as zero. The last check proves that
    // nothing was sent.
    EXPECT_FALSE(Await(WaxNFT::FetchAllAssets("", "  ")).has_value());
    EXPECT_FALSE(Await(WaxNFT::FetchAllTemplates()).has_value());
    EXPECT_FALSE(Await(WaxNFT::FetchAssets(NFTTemplateInfo())).has_value());
    EXPECT_FALSE(Await(WaxNFT::FetchAllAssetsInWallet("mira.wam")).has_value()) << "only the account counts";
    EXPECT_EQ(Await(WaxNFT::GetTotalAssets("")), 0);
    EXPECT_TRUE(Seen().empty());
}

TEST_F(WaxClientTest, TemplatesGroupInTheOrderFirstMet) {
    SignIn("mira.wam");
    Script([](const ReceivedRequest&) {
        // Templates arrive as 5, 7, 5. The third asset must join the first group rather than open
        // a new one, which leaves two groups in the order 5, 7, with asset "3" second in the
        // first.
        return Reply{200, AssetPage({{"1", "5"}, {"2", "7"}, {"3", "5"}})};
    });
    auto result = Await(WaxNFT::FetchAssets(NFTTemplateInfo()));
    EXPECT_EQ(Seen().at(0).path, "/h1/atomicassets/v1/assets?owner=mira.wam&page=1&limit=250");
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->size(), 2u);
    EXPECT_EQ((*result)[0].TemplateInfo.template_, 5);
    ASSERT_EQ((*result)[0].assets.size(), 2u);
    EXPECT_EQ((*result)[0].assets[1].assetID, "3");
    EXPECT_EQ((*result)[1].TemplateInfo.template_, 7);
}

TEST_F(WaxClientTest, WholeWalletIsAbsentWhenAPageCannotBeFetched) {
    SignIn("mira.wam");
    // The script captures this flag by reference, so changing it later alters the replies without
    // scripting again.
    bool secondPageFails = true;
    Script([&](const ReceivedRequest& request) {
        // The ampersand after the number keeps page 1 from also matching page 10 and the like.
        // Pages after the second are empty, so the second walk ends with two assets.
        if (request.path.find("&page=1&") != std::string::npos) return Reply{200, AssetPage({{"1", "5"}})};
        if (request.path.find("&page=2&") != std::string::npos)
            return secondPageFails ? Reply{503, "busy"} : Reply{200, AssetPage({{"2", "5"}})};
        return Reply{200, AssetPage({})};
    });
    EXPECT_FALSE(Await(WaxNFT::FetchAllAssetsInWallet()).has_value())
        << "never a part of the wallet as if all";
    secondPageFails = false;
    auto whole = Await(WaxNFT::FetchAllAssetsInWallet());
    ASSERT_TRUE(whole.has_value());
    // Both assets have template 5 but came on different pages, so they stay two records.
    EXPECT_EQ(whole->size(), 2u) << "grouping is per page";
}

TEST_F(WaxClientTest, CollectionQueries) {
    Script([](const ReceivedRequest& request) {
        // The slash tells the two routes apart: one collection is asked for as collections/name, a
        // list as collections followed by a query.
        if (request.path.find("collections/") != std::string::npos)
            return Reply{200, R"({"success":true,"data":{"collection_name":"lanterns","name":"Lanterns"}})"};
        return Reply{200, R"({"success":true,"data":[{"collection_name":"a"},{"collection_name":"b"}]})"};
    });
    auto many = Await(WaxNFT::GetCollections({"a", "b"}));
    ASSERT_TRUE(many.has_value());
    EXPECT_EQ(many->size(), 2u);
    EXPECT_EQ(Seen().back().path, "/h1/atomicassets/v1/collections?collection_name=a,b,")
        << "every name is followed by a comma, and no page suffix follows";
    auto one = Await(WaxNFT::GetCollection("lanterns"));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->name, "Lanterns");
    Await(WaxNFT::SearchCollections("warm light"));
    // This is the third request on a fresh pool, hence h0 after h1 and h2. The space becomes %20,
    // and the default page and limit are added.
    EXPECT_EQ(Seen().back().path, "/h0/atomicassets/v1/collections?match=warm%20light&page=1&limit=25");
    size_t before = Seen().size();
    // Percent-encoding leaves dots as they are, so ".." would still act as a parent segment in a
    // path. The unchanged request count shows that the name was rejected locally.
    EXPECT_FALSE(Await(WaxNFT::GetCollection("..")).has_value());
    EXPECT_EQ(Seen().size(), before) << "a dot segment is refused before it is sent";
}

TEST_F(WaxClientTest, EmptyPoolFailsAtOnceWithOneLine) {
    Engine::Settings::Set(WaxNFT::NodePoolSetting, {});
    // The setting is read when the pool is rebuilt, so the old pool must expire before the empty
    // list takes effect.
    for (int frame = 0; frame < 601 * 60; ++frame) Engine::Time::Advance();
    SignIn("mira.wam");
    EXPECT_FALSE(Await(WaxNFT::FetchAllAssets()).has_value());
    // A single line means there was no retry loop, since there is no host to try.
    EXPECT_EQ(CountLogged("No AtomicAssets hosts are set"), 1);
}

TEST_F(WaxClientTest, PoolHostsOverTlsAnswerOnlyWithATrustedCertificate) {
    TestCertificate certificate;
    // A second server is used because this one speaks TLS with the test's own certificate. The
    // asset id is too large for 32 bits, and must come back unchanged as text.
    LoopbackServer secure(
        [](const ReceivedRequest&) {
            return Reply{200, AssetPage({{"1099511627776", "5"}})};
        },
        certificate.certificate, certificate.key);
    auto caFile = data / "nft-ca.pem";
    std::filesystem::create_directories(data);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the client can be told to read it.
    std::ofstream(caFile) << certificate.Pem();
    Engine::Settings::Set(WaxNFT::NodePoolSetting, {secure.Url("/s0"), secure.Url("/s1")});
    for (int frame = 0; frame < 601 * 60; ++frame) Engine::Time::Advance();
    SignIn("mira.wam");

    Engine::Settings::Set("ca_file", {""});
    EXPECT_FALSE(Await(WaxNFT::FetchAllAssets()).has_value()) << "an unknown certificate is refused";
    // The connection is refused before a request is sent, so the handler sees nothing. The two
    // tries match the two hosts in the pool.
    EXPECT_TRUE(secure.Received().empty());
    EXPECT_TRUE(Logged("Retried NFT Fetch 2 times"));

    Engine::Settings::Set("ca_file", {caFile.string()});
    auto listed = Await(WaxNFT::FetchAllAssets());
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // pass the setting on to later tests.
    Engine::Settings::Set("ca_file", {""});
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front().assets.front().assetID, "1099511627776");
    ASSERT_EQ(secure.Received().size(), 1u);
    // The two refused tries went once round the pool, s1 then s0, so this fetch starts at s1
    // again.
    EXPECT_EQ(secure.Received()[0].path,
              "/s1/atomicassets/v1/assets?owner=mira.wam&order=asc&sort=asset_id"
              "&page=1&limit=250");
}

TEST_F(WaxClientTest, BalanceAndCountReadTheirRows) {
    Engine::Settings::Set(WaxNFT::ChainApiSetting, {At("chain/v1/chain/get_table_rows")});
    Engine::Settings::Set(WaxNFT::AssetCountHostSetting, {At("count")});
    // Captured by reference in the script below, so assigning new text later changes the chain's
    // next reply.
    std::string rows = R"({"rows":[{"balance":"1.5000 WAX"}],"more":false,"next_key":""})";
    Script([&](const ReceivedRequest& request) {
        if (request.path.starts_with("/count"))
            return Reply{200, R"({"success":true,"data":[{"account":"mira.wam","assets":"42"}]})"};
        return Reply{200, rows};
    });
    EXPECT_FLOAT_EQ(Await(WaxNFT::GetBalance("mira.wam")), 1.5f);
    ReceivedRequest put = Seen().back();
    EXPECT_EQ(put.method, "PUT");
    // Equal lower and upper bounds with a limit of 1 ask for the WAX row alone, and the account
    // goes in as the scope.
    EXPECT_EQ(put.body, R"({"json":true,"code":"eosio.token","table":"accounts","scope":"mira.wam",)"
                        R"("lower_bound":"WAX","upper_bound":"WAX","limit":1})");
    EXPECT_EQ(put.Header("Content-Type"), "application/json");
    rows = R"({"rows":[],"more":false,"next_key":""})";
    EXPECT_EQ(Await(WaxNFT::GetBalance("nobody.wam")), 0.0f) << "an unknown account has no rows";
    // The service sends the count as the text "42", and the caller gets a number.
    EXPECT_EQ(Await(WaxNFT::GetTotalAssets("mira.wam")), 42);
    EXPECT_EQ(Seen().back().path, "/count/atomicassets/v1/accounts?owner=mira.wam");
}

// The amount is the text before the currency name. Commas between digits and a leading dollar sign
// are ignored, and a minus on either side or a pair of parentheses makes it negative, so "(2.00)
// WAX" gives -2. Text without a number gives no amount rather than zero.
TEST(WaxBalanceText, AmountsParseLikeTheChainWritesThem) {
    struct Case {
        const char* text;
        std::optional<double> amount;
    } cases[] = {
        {"1.5000 WAX", 1.5},       {"  12,345.0001 WAX", 12345.0001},
        {"-3.25 WAX", -3.25},      {"(2.00) WAX", -2.0},
        {"7.1- WAX", -7.1},        {"$4.00 WAX", 4.0},
        {"abc WAX", std::nullopt}, {"WAX", std::nullopt},
        {" WAX", std::nullopt},
    };
    for (auto& c : cases) {
        auto amount = WaxNFT::BalanceAmount(c.text);
        // This has to be fatal: if only the parser found an amount, the comparison below would
        // dereference an empty optional.
        ASSERT_EQ(amount.has_value(), c.amount.has_value()) << c.text;
        if (amount) EXPECT_DOUBLE_EQ(*amount, *c.amount) << c.text;
    }
}
