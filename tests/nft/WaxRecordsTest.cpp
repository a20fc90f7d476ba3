/*
 * Checks how the WAX reply records are read from and written to JSON, using one shared asset page
 * and a few short replies. The same page goes through both readers to show where they differ:
 * FromJsonGeneral matches keys in any case and fills attribute maps, while FromJson matches
 * exactly and leaves those maps absent. The remaining tests cover writing, the smaller reply
 * shapes and input that must be rejected.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "nft/chains/wax/WaxRecords.h"

using namespace NFT;

namespace {

// One page of an asset listing as the AtomicAssets API sends it (trimmed to two assets).
constexpr const char* kAssetPage = R"({
  "success": true,
  "data": [
    {
      "contract": "atomicassets",
      "asset_id": "1099512345678",
      "owner": "hollowfen.wam",
      "name": "Ember Fox",
      "is_transferable": true,
      "is_burnable": true,
      "collection": {
        "collection_name": "morvanthel11",
        "name": "Morvanthel Relics",
        "img": "QmCollectionPic",
        "author": "morvantheldev",
        "allow_notify": true,
        "authorized_accounts": ["morvantheldev", "atomicdropsx"],
        "notify_accounts": [],
        "market_fee": 0.05,
        "created_at_block": "123456789",
        "created_at_time": "1640995200000"
      },
      "schema": {
        "schema_name": "companions",
        "format": [{"name": "name", "type": "string"}, {"name": "img", "type": "image"}],
        "created_at_block": "123456790",
        "created_at_time": "1640995300000"
      },
      "template": {
        "template_id": "7",
        "max_supply": "500",
        "is_transferable": true,
        "is_burnable": true,
        "issued_supply": "42",
        "immutable_data": {"name": "Ember Fox", "img": "QmFoxPic", "rarity": "Rare"},
        "created_at_time": "1640995400000",
        "created_at_block": "123456791"
      },
      "mutable_data": {"level": 3, "traits": {"fur": "red"}},
      "immutable_data": {"name": "Ember Fox", "img": "QmFoxPic"},
      "template_mint": "12",
      "burned_by_account": null,
      "burned_at_block": null,
      "burned_at_time": null,
      "data": {"name": "Ember Fox", "img": "QmFoxPic", "video": "", "description": "A fox of cinders.", "INFO": "Companion"}
    },
    {
      "contract": "atomicassets",
      "asset_id": "1099512345679",
      "owner": "hollowfen.wam",
      "name": "Loose Stone",
      "template_id": 9,
      "collection": {"collection_name": "morvanthel11", "name": "Morvanthel Relics"},
      "schema": {"schema_name": "relics", "format": []},
      "template": null,
      "immutable_data": {"name": "Loose Stone"}
    }
  ],
  "query_time": 1703894400123
})";

}  // namespace

TEST(WaxRecords, GeneralReaderFillsAssetPage) {
    response page;
    ASSERT_FALSE(Engine::FromJsonGeneral(kAssetPage, page));
    EXPECT_TRUE(page.success);
    // A time in milliseconds does not fit in 32 bits, so the field and this literal must be wider.
    EXPECT_EQ(page.query_time, 1703894400123LL);
    ASSERT_EQ(page.data.size(), 2u);

    const Wax::waxAssetData& fox = page.data[0];
    EXPECT_EQ(fox.asset_id, "1099512345678");
    // The nested records are optional. Checking them fatally first keeps the lines below from
    // dereferencing an absent one.
    ASSERT_TRUE(fox.collection && fox.schema && fox.template_ && fox.data);
    EXPECT_EQ(fox.collection->authorized_accounts,
              (std::vector<std::string>{"morvantheldev", "atomicdropsx"}));
    // 0.05 has no exact binary form, so the values are compared with a tolerance.
    EXPECT_FLOAT_EQ(fox.collection->market_fee, 0.05f);
    ASSERT_EQ(fox.schema->format.size(), 2u);
    EXPECT_EQ(fox.schema->format[1].type, "image");
    // The page quotes these numbers, and the reader converts "7", "42" and "12" for integer
    // fields.
    EXPECT_EQ(fox.template_->template_id, 7);
    EXPECT_EQ(fox.template_->issued_supply, 42);
    EXPECT_EQ(fox.template_mint, 12);
    // Keys of any case reach the capitalised fields.
    EXPECT_EQ(fox.data->Description, "A fox of cinders.");
    EXPECT_EQ(fox.data->Info, "Companion");
    // Maps keep every attribute in reply order, nested values as JSON.
    ASSERT_TRUE(fox.mutable_data);
    ASSERT_EQ(fox.mutable_data->size(), 2u);
    EXPECT_EQ((*fox.mutable_data)[0].first, "level");
    EXPECT_EQ(AttributeText((*fox.mutable_data)[0].second), "3");
    // A nested object comes back as compact JSON, without the space that the page has after the
    // colon.
    EXPECT_EQ(AttributeText((*fox.mutable_data)[1].second), R"({"fur":"red"})");
    ASSERT_TRUE(fox.template_->immutable_data);
    // The template's map is separate from the asset's own: it has three attributes because of
    // rarity, where the asset's has two.
    EXPECT_EQ(fox.template_->immutable_data->size(), 3u);

    // The second asset shows that a null object and a missing one read the same, both as absent.
    // Its template id is a bare number on the asset itself, which is accepted as well as quoted
    // text.
    const Wax::waxAssetData& stone = page.data[1];
    EXPECT_FALSE(stone.template_);  // null template object
    EXPECT_FALSE(stone.data);       // no data object
    EXPECT_FALSE(stone.mutable_data);
    EXPECT_EQ(stone.template_id, 9);
}

TEST(WaxRecords, PlainReaderMatchesExactlyAndLeavesMapsAbsent) {
    response page;
    // The sparse result is not an error. Keys that match no field are skipped and the call still
    // succeeds, so a caller who picks the wrong reader gets no warning.
    ASSERT_FALSE(Engine::FromJson(kAssetPage, page));
    ASSERT_EQ(page.data.size(), 2u);
    const Wax::waxAssetData& fox = page.data[0];
    ASSERT_TRUE(fox.data && fox.template_);
    EXPECT_EQ(fox.data->img, "QmFoxPic");
    // The page spells these keys description and INFO, and neither equals the field name exactly,
    // so both fields keep their empty default.
    EXPECT_EQ(fox.data->Description, "");
    EXPECT_EQ(fox.data->Info, "");
    EXPECT_FALSE(fox.mutable_data);
    EXPECT_FALSE(fox.immutable_data);
    EXPECT_FALSE(fox.template_->immutable_data);
    // Conversion of quoted numbers does not depend on the reader: "500" becomes 500 here too.
    EXPECT_EQ(fox.template_->max_supply, 500);
    EXPECT_FALSE(page.data[1].template_);
}

TEST(WaxRecords, ToStringNamesTheTemplate) {
    response page;
    ASSERT_FALSE(Engine::FromJsonGeneral(kAssetPage, page));
    // The first asset has no template_id of its own, so the 7 comes from the nested template. The
    // second has a null template and falls back to its own 9.
    EXPECT_EQ(
        page.data[0].ToString(),
        "Contract: atomicassets\nAssetID: 1099512345678\nOwner: hollowfen.wam\nName: Ember Fox\nTemplate: 7");
    EXPECT_TRUE(page.data[1].ToString().ends_with("\nTemplate: 9"));
}

TEST(WaxRecords, RepliesRoundTrip) {
    response page;
    ASSERT_FALSE(Engine::FromJsonGeneral(kAssetPage, page));
    // The first write settles the form, since the source page has its own spacing and unknown
    // keys. The comparison is therefore between the first and second written texts and not with
    // the page.
    std::string written = Engine::ToJson(page);
    response again;
    ASSERT_FALSE(Engine::FromJsonGeneral(written, again));
    EXPECT_EQ(Engine::ToJson(again), written);
    // Text equality alone would miss a map lost in both writes, so the attributes are also
    // counted. The absent template must stay absent after being written.
    ASSERT_TRUE(again.data[0].immutable_data);
    EXPECT_EQ(again.data[0].immutable_data->size(), 2u);
    EXPECT_FALSE(again.data[1].template_);
}

TEST(WaxRecords, CollectionRepliesAndCounts) {
    // Here data is a single object, where the collections reply further down has a list. The two
    // shapes need separate records, because a mismatch is an error.
    collectionResponse one;
    ASSERT_FALSE(Engine::FromJsonGeneral(
        R"({"success":true,"data":{"contract":"atomicassets","collection_name":"morvanthel11","name":"Morvanthel Relics",
            "data":{"img":"QmCover","url":"https://example.org","images":"{\"banner\":\"QmBanner\"}","description":"Relics."}},
            "query_time":1703894400000})",
        one));
    ASSERT_TRUE(one.data && one.data->data);
    EXPECT_EQ(one.data->collection_name, "morvanthel11");
    // The images value is a JSON string that itself contains JSON. Only the outer escaping is
    // removed, so the field holds text that a caller would have to parse again.
    EXPECT_EQ(one.data->data->images, R"({"banner":"QmBanner"})");

    collectionsResponse many;
    ASSERT_FALSE(Engine::FromJsonGeneral(
        R"({"success":true,"data":[{"collection_name":"a"},{"collection_name":"b","data":null}]})", many));
    // A null inner object does not drop its entry: "b" is still listed, only without data.
    ASSERT_EQ(many.data.size(), 2u);
    EXPECT_EQ(many.data[1].collection_name, "b");
    EXPECT_FALSE(many.data[1].data);

    // These two replies have lowercase keys and no attribute maps, so the plain reader is enough.
    // The count turns from text into a number.
    Wax::AssetCount count;
    ASSERT_FALSE(
        Engine::FromJson(R"({"success":true,"data":[{"account":"hollowfen.wam","assets":"17"}]})", count));
    ASSERT_EQ(count.data.size(), 1u);
    EXPECT_EQ(count.data[0].assets, 17);

    AccountResult balance;
    ASSERT_FALSE(
        Engine::FromJson(R"({"rows":[{"balance":"12.50000000 WAX"}],"more":false,"next_key":""})", balance));
    ASSERT_EQ(balance.rows.size(), 1u);
    // The balance keeps all its decimals and the currency name, because the record does no parsing
    // of amounts.
    EXPECT_EQ(balance.rows[0].balance, "12.50000000 WAX");
}

TEST(WaxRecords, PostDataWritesEveryKeyInOrder) {
    // Scope and both bounds are left unset to show that empty fields are written as "" and not
    // left out. The exact text also fixes the key order.
    PostData body;
    body.json = true;
    body.code = "eosio.token";
    body.table = "accounts";
    body.limit = 10;
    EXPECT_EQ(
        Engine::ToJson(body),
        R"({"json":true,"code":"eosio.token","table":"accounts","scope":"","lower_bound":"","upper_bound":"","limit":10})");
}

TEST(WaxRecords, MalformedRepliesGiveAnError) {
    const char* cases[] = {
        R"({"success":true,"data":[{"asset_id":"1")",            // cut short
        R"({"success":true,"data":{"asset_id":"1"}})",           // object where a list stands
        R"({"success":true,"data":[{"template_id":"seven"}]})",  // not a number
        R"({"success":true,"data":[{"mutable_data":[1,2]}]})",   // list where a map stands
    };
    for (const char* text : cases) {
        // Each case gets a new page, so nothing read before one error can affect the next. Only
        // the error is checked, and what the page holds after a failed read is left open.
        response page;
        EXPECT_TRUE(Engine::FromJsonGeneral(text, page)) << text;
    }
}
