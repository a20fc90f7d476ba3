/*
 * Checks the hub that picks a client by chain, and its coin prices, marketplace links and IPFS
 * pictures. NftHubTest points the node, price and gateway settings at separate paths of the
 * loopback server, while the marketplace is a plain address, because links are checked through the
 * log. Tests await the hub's tasks or run frames for its callbacks, then compare results and
 * recorded requests.
 */
#include "NftFixture.h"
#include "nft/chains/wax/WaxNFT.h"
#include "nft/hub/NFT.h"

using NftHub = NFT::NFT;
using NFT::Chain;

struct NftHubTest : NftTest {
    void SetUp() override {
        NftTest::SetUp();
        Engine::Settings::Set(NFT::Wax::WaxNFT::NodePoolSetting, {At("wax")});
        Engine::Settings::Set(NftHub::CoinPriceSetting, {At("gecko/")});
        Engine::Settings::Set(NftHub::MarketplaceSetting, {"https://market.example/"});
        // Set without a trailing slash, yet the requests go to /gateway/ipfs/, so the hub supplies
        // the separator.
        Engine::Settings::Set(NftHub::IpfsGatewaySetting, {At("gateway")});
    }
};

TEST_F(NftHubTest, DispatchAsksOnlyChainsThatHaveAClient) {
    SignIn("mira.wam");
    // Wax has a client, but with no callback to receive the list no request is made.
    NftHub::FetchAllAssets(Chain::Wax, nullptr);
    bool called = false;
    NftHub::FetchAllAssets(Chain::Solana, [&](const NftHub::Templates&) { called = true; });
    EXPECT_EQ(Await(NftHub::GetBalance(Chain::Tezos, "tz1")), 0.0f);
    EXPECT_EQ(Await(NftHub::GetTotalAssets(Chain::Ethereum, "0x1")), 0);
    EXPECT_FALSE(Await(NftHub::FetchAssets(NFT::NFTTemplateInfo(1, "", "", Chain::Polygon))).has_value());
    for (int frame = 0; frame < 10; ++frame) Engine::World::Get().Frame();
    EXPECT_TRUE(Seen().empty());
    EXPECT_FALSE(called) << "a chain without a client does not call back";

    // A failing server separates the two cases: Wax calls back with an absent result, where Solana
    // did not call back at all.
    Script([](const ReceivedRequest&) { return Reply{500, ""}; });
    bool answered = false;
    NftHub::FetchAllAssets(Chain::Wax,
                           [&](const NftHub::Templates& assets) { answered = !assets.has_value(); });
    EXPECT_TRUE(RunUntil([&] { return answered; })) << "an absent result is still handed back";
    EXPECT_NE(Seen().back().path.find("&order=desc&"), std::string::npos) << "the hub lists newest first";
}

TEST_F(NftHubTest, CoinPriceAsksForTheChainsCoinAndTakesNulls) {
    // The replies cover a coin id that differs from the chain's name, numbers beyond 32 bits, a
    // whole-number price, null fields and nested objects. A null price and an empty list both give
    // 0.
    struct Case {
        Chain chain;
        std::string id;
        std::string reply;
        float price;
    } cases[] = {
        {Chain::Polygon, "matic-network",
         R"([{"id":"matic-network","symbol":"matic","name":"Polygon","current_price":0.51,"market_cap":5012345678901,"market_cap_rank":null}])",
         0.51f},
        {Chain::Wax, "wax", R"([{"id":"wax","symbol":"waxp","current_price":null,"market_cap":12}])", 0.0f},
        {Chain::Ethereum, "ethereum",
         R"([{"id":"ethereum","symbol":"eth","name":"Ethereum","image":"https://img.example/eth.png",)"
         R"("current_price":3120,"market_cap":375123456789,"market_cap_rank":2,"fully_diluted_valuation":null,)"
         R"("high_24h":3150.12,"price_change_percentage_24h":-1.53,"total_supply":120000000.5,)"
         R"("roi":{"times":45.2,"currency":"btc","percentage":4520.1},"last_updated":"2026-12-29T10:00:00.000Z"}])",
         3120.0f},
        {Chain::Tezos, "tezos", "[]", 0.0f},
    };
    for (auto& c : cases) {
        Script([&](const ReceivedRequest&) { return Reply{200, c.reply}; });
        EXPECT_FLOAT_EQ(Await(NftHub::FetchCoinPrice(c.chain)), c.price) << c.id;
        EXPECT_EQ(Seen().back().path, "/gecko/api/v3/coins/markets?vs_currency=usd&ids=" + c.id);
    }
}

TEST_F(NftHubTest, MarketplaceLinksAreEncodedAndOnlyWebLinksOpen) {
    EXPECT_EQ(NftHub::AtomicLink("market?collection_name=c&template_id=12"),
              "https://market.example/market?collection_name=c&template_id=12");
    NftHub::OpenOnAtomicMarket("c", 12);
    EXPECT_TRUE(Logged("Opening https://market.example/market?collection_name=c&template_id=12"));
    // The slashes become %2F, so the name stays one path segment and its dots cannot climb out of
    // /collection/.
    NftHub::OpenCollectionOnAtomic("a b/../c");
    EXPECT_TRUE(Logged("Opening https://market.example/explorer/collection/a%20b%2F..%2Fc"));
    // Clears the links opened above, which would otherwise match the final check.
    lines.clear();
    // Percent-encoding leaves dots alone, so a name that is just "." or ".." has to be refused
    // outright.
    NftHub::OpenAssetOnAtomic("..");
    NftHub::OpenOnAtomic(".", 12);
    Engine::Settings::Set(NftHub::MarketplaceSetting, {"file:///etc/"});
    NftHub::OpenOnAtomic("c", 1);
    EXPECT_FALSE(Logged("Opening")) << "a dot segment or a link that is no web page is never opened";
}

TEST_F(NftHubTest, IpfsPicturesBecomeSpritesAndFailuresAreAbsent) {
    Script([&](const ReceivedRequest& request) {
        if (request.path == "/gateway/ipfs/QmGood/front.png") return Reply{200, Picture};
        // The reply has status 200 but only 40 of the picture's 74 bytes, so it is the decoding
        // that fails.
        if (request.path == "/gateway/ipfs/QmCorrupt") return Reply{200, Picture.substr(0, 40)};
        return Reply{404, "not pinned"};
    });
    auto sprite = Await(NftHub::GetImageFromIpfs("QmGood/front.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pixels.size, glm::vec2(2, 2));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f));
    EXPECT_EQ(Await(NftHub::GetImageFromIpfs("QmCorrupt")), nullptr);
    EXPECT_EQ(Await(NftHub::GetImageFromIpfs("QmMissing")), nullptr);
    // Comparing counts shows that the next two hashes are refused before a request is made.
    size_t before = Seen().size();
    EXPECT_EQ(Await(NftHub::GetImageFromIpfs("")), nullptr);
    EXPECT_EQ(Await(NftHub::GetImageFromIpfs("Qm/../secret")), nullptr);
    EXPECT_EQ(Seen().size(), before) << "no hash, or one that leaves its folder, is a failed download";
}
