/*
 * Feeds small JSON assets through the engine's readers and checks what an NftTemplateObject makes
 * of them. Several tests join the kHead fragment with their own tail, build the object from the
 * parsed asset and compare its public fields. The choice of reader matters: attribute maps arrive
 * through FromJsonGeneral and stay absent with FromJson. The last test covers writing, and checks
 * that a record read back writes the same text again.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "nft/data/NftTemplateObject.h"

using namespace NFT;

namespace {

// A parse error is reported but does not stop the test, since EXPECT is not fatal and the asset is
// returned either way. A failure here therefore explains the wrong fields that follow it.
Wax::waxAssetData Asset(const std::string& json) {
    Wax::waxAssetData asset;
    auto error = Engine::FromJsonGeneral(json, asset);
    EXPECT_FALSE(error) << *error;
    return asset;
}

// Holds members without the outer braces, so a caller adds the opening brace, a comma before its
// own members and the closing brace.
constexpr const char* kHead =
    R"("name":"Ember Fox","collection":{"collection_name":"morvanthel11","name":"Morvanthel Relics"},)"
    R"("schema":{"schema_name":"companions"})";

}  // namespace

TEST(NftTemplateObject, MapsAnAsset) {
    // The two template ids differ on purpose: the nested template's "7" must win over the asset's
    // own 3. The picture stands in both immutable_data and data, yet must give a single hash.
    NftTemplateObject nft(
        Asset(std::string("{") + kHead +
              R"(,"template_id":3,"template":{"template_id":"7"},)"
              R"("immutable_data":{"img":"QmA","rarity":"Rare"},"mutable_data":{"level":2},)"
              R"("data":{"img":"QmA","video":"","description":"Cinders."}})"));
    EXPECT_EQ(nft.Title, "Ember Fox");
    EXPECT_EQ(nft.CollectionName, "Morvanthel Relics");
    EXPECT_EQ(nft.CollectionId, "morvanthel11");
    EXPECT_EQ(nft.TemplateInfo.template_, 7);
    EXPECT_EQ(nft.TemplateInfo.schema, "companions");
    EXPECT_EQ(nft.TemplateInfo.collection, "morvanthel11");
    EXPECT_EQ(nft.TemplateInfo.chain, Chain::Wax);
    EXPECT_EQ(nft.Description, "Cinders.");
    EXPECT_EQ(nft.IpfsHashes, (std::vector<std::string>{"QmA"}));
    EXPECT_TRUE(nft.assets.empty());
    EXPECT_EQ(nft.MediaType, NFTType::Image);
    ASSERT_EQ(nft.Data.size(), 3u);  // immutable first, then mutable
    EXPECT_EQ(nft.Data[0].first, "img");
    EXPECT_EQ(nft.Data[1].first, "rarity");
    EXPECT_EQ(nft.Data[2].first, "level");
    EXPECT_EQ(nft.DisplayInfo(), "\nTemplateID: 7");
}

TEST(NftTemplateObject, MediaAndDescriptionRules) {
    struct Case {
        const char* tail;
        // An absent list and an empty one are different results, so the optional is compared as a
        // whole.
        std::optional<std::vector<std::string>> hashes;
        std::string description;
    };
    // With a data object, a filled video wins over img and an empty one falls back to it. Without
    // data, the attribute map is searched in its own order and in any letter case, so IMG then
    // Video gives both hashes. No data and no maps gives an absent list, while an empty map gives
    // an empty one. An empty description in data lets the attributes supply it, and the first
    // match, Info, beats the later description.
    const Case cases[] = {
        {R"("data":{"video":"","img":"QmPic"})", std::vector<std::string>{"QmPic"}, ""},
        {R"("data":{"video":"QmClip","img":"QmPic"})", std::vector<std::string>{"QmClip"}, ""},
        {R"("immutable_data":{"IMG":"QmPic","name":"x","Video":"QmClip"})",
         std::vector<std::string>{"QmPic", "QmClip"}, ""},
        {R"("template_id":1)", std::nullopt, ""},
        {R"("immutable_data":{})", std::vector<std::string>{}, ""},
        {R"("data":{"img":"QmPic","description":""},"immutable_data":{"Info":"First","description":"Second"})",
         std::vector<std::string>{"QmPic"}, "First"},
        {R"("immutable_data":{"DESC":"Short","image":"QmPic"})", std::vector<std::string>{"QmPic"}, "Short"},
    };
    for (const Case& c : cases) {
        NftTemplateObject nft(Asset(std::string("{") + kHead + "," + c.tail + "}"));
        EXPECT_EQ(nft.IpfsHashes, c.hashes) << c.tail;
        EXPECT_EQ(nft.Description, c.description) << c.tail;
    }
}

TEST(NftTemplateObject, TemplateIdFallsBackToTheAssetsOwn) {
    NftTemplateObject nft(Asset(std::string("{") + kHead + R"(,"template_id":"9","template":null})"));
    EXPECT_EQ(nft.TemplateInfo.template_, 9);
    // Zero counts as a real template id and is displayed, so it must not be treated as "none".
    NftTemplateObject zero(Asset(std::string("{") + kHead + R"(,"template":{"template_id":0}})"));
    EXPECT_EQ(zero.DisplayInfo(), "\nTemplateID: 0");
}

TEST(NftTemplateObject, PlainReadRecordHasNoAttributes) {
    Wax::waxAssetData asset;
    // The plain reader skips the attribute maps, so the img and info given here never reach the
    // object.
    ASSERT_FALSE(Engine::FromJson(
        std::string("{") + kHead + R"(,"immutable_data":{"img":"QmPic","info":"x"}})", asset));
    NftTemplateObject nft(asset);
    EXPECT_TRUE(nft.Data.empty());
    EXPECT_FALSE(nft.IpfsHashes);
    EXPECT_EQ(nft.Description, "");
}

TEST(NftTemplateObject, SharedKeyTakesTheMutableValueOnce) {
    NftTemplateObject nft(Asset(std::string("{") + kHead +
                                R"(,"immutable_data":{"level":1,"name":"Fox"},"mutable_data":{"level":4}})"));
    ASSERT_EQ(nft.Data.size(), 2u);
    // The shared key keeps its place from the immutable map but carries the mutable value: level 1
    // overridden by level 4 stays first and reads "4".
    EXPECT_EQ(nft.Data[0].first, "level");
    EXPECT_EQ(AttributeText(nft.Data[0].second), "4");
}

TEST(NftTemplateObject, MissingCollectionAndSchemaStillBuild) {
    NftTemplateObject nft(Asset(R"({"name":"Orphan","template_id":5})"));
    EXPECT_EQ(nft.Title, "Orphan");
    EXPECT_EQ(nft.TemplateInfo.template_, 5);
    EXPECT_EQ(nft.CollectionId, "");
    EXPECT_EQ(nft.TemplateInfo.schema, "");
}

TEST(NftTemplateObject, RecordsRoundTripWithDefaults) {
    NFTTemplateInfo any;
    // The text pins both the key order and the defaults, with -1 standing for no template.
    EXPECT_EQ(Engine::ToJson(any), R"({"template":-1,"schema":"","collection":"","chain":0})");
    NFTTemplateInfo read;
    ASSERT_FALSE(Engine::FromJson(R"({"template":12,"schema":"s","collection":"c","chain":2})", read));
    EXPECT_EQ(read.chain, Chain::Ethereum);
    EXPECT_EQ(Engine::ToJson(read), Engine::ToJson(NFTTemplateInfo(12, "s", "c", Chain::Ethereum)));

    NftTemplateObject nft(
        Asset(std::string("{") + kHead + R"(,"immutable_data":{"img":"QmPic","power":{"atk":3}}})"));
    nft.assets.emplace_back("1099512345678", "hollowfen.wam", 1, 42, 500);
    std::string written = Engine::ToJson(nft);
    NftTemplateObject again;
    // Reading back needs the general reader, because the nested power attribute has no fixed field
    // to land in. Comparing the two written texts covers the whole record at once.
    ASSERT_FALSE(Engine::FromJsonGeneral(written, again));
    EXPECT_EQ(Engine::ToJson(again), written);
    ASSERT_EQ(again.assets.size(), 1u);
    EXPECT_EQ(again.assets[0].maxSupply, 500);
}
