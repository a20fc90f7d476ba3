/*
 * Checks JSON at two levels: described records through FromJson, FromJsonGeneral and ToJson, and
 * bare node trees through Json::Parse and Json::Write. The records declared first supply the field
 * kinds, and their Describe functions fix the keys and the order of writing. Record readers return
 * an empty optional on success and an error otherwise, which is why results are compared with
 * std::nullopt. Each test builds its own records, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"

using namespace Engine;

namespace {

struct Inner {
    std::string label;
    int count = 0;
    static void Describe(Schema<Inner>& type) {
        type.Field("label", &Inner::label).Field("count", &Inner::count);
    }
    // Lets a test compare whole records; Progress has no such operator and is compared by its
    // written text instead.
    bool operator==(const Inner&) const = default;
};

struct Slot {
    bool _isEmpty = false;
    std::string _dateTime;
    static void Describe(Schema<Slot>& type) {
        type.Field("_isEmpty", &Slot::_isEmpty).Field("_dateTime", &Slot::_dateTime);
    }
};

// Mixes inherited fields, scalars, a vector, a list, a nested record, an optional record and a
// free-form map, so one round trip covers them together.
struct Progress : Slot {
    int _points = 0;
    float _ratio = 0;
    glm::vec2 _position{0};
    std::vector<int> _ids;
    Inner _inner;
    std::optional<Inner> _extra;
    // Values stay as nodes, so entries of different shapes can sit side by side, such as text next
    // to a nested map.
    std::map<std::string, Node> _attributes;
    std::string Description;
    static void Describe(Schema<Progress>& type) {
        type.Base<Slot>()
            .Field("_points", &Progress::_points)
            .Field("_ratio", &Progress::_ratio)
            .Field("_position", &Progress::_position)
            .Field("_ids", &Progress::_ids)
            .Field("_inner", &Progress::_inner)
            .Field("_extra", &Progress::_extra)
            .Field("_attributes", &Progress::_attributes)
            .Field("Description", &Progress::Description);
    }
};

// Pairs a wide signed integer with a narrow unsigned one, so range checks can be tried at very
// different limits.
struct Stamp {
    int64_t query_time = 0;
    uint8_t small = 0;
    static void Describe(Schema<Stamp>& type) {
        type.Field("query_time", &Stamp::query_time).Field("small", &Stamp::small);
    }
};

struct Reply {
    int32_t count = 0;
    int64_t time = 0;
    float fee = 0;
    double price = 0;
    std::string id;
    static void Describe(Schema<Reply>& type) {
        type.Field("count", &Reply::count)
            .Field("time", &Reply::time)
            .Field("fee", &Reply::fee)
            .Field("price", &Reply::price)
            .Field("id", &Reply::id);
    }
};

}  // namespace

TEST(Json, BothReadersTakeNumbersAsTextAndTextAsNumbers) {
    // Web services send counts and ids either way round.
    const char* text =
        R"({"count":"42","time":"1767000000000","fee":"0.05","price":"-2.25","id":1099511627776})";
    // The same text and expectations go through both readers, since they must agree on these
    // conversions.
    for (bool general : {false, true}) {
        SCOPED_TRACE(general ? "general reader" : "plain reader");
        Reply reply;
        ASSERT_EQ(general ? FromJsonGeneral(text, reply) : FromJson(text, reply), std::nullopt);
        EXPECT_EQ(reply.count, 42);
        EXPECT_EQ(reply.time, 1767000000000);
        EXPECT_FLOAT_EQ(reply.fee, 0.05f);
        EXPECT_DOUBLE_EQ(reply.price, -2.25);
        EXPECT_EQ(reply.id, "1099511627776");
        // The record is reused and only id is present, so this shows a fraction arriving as its
        // text in a string field.
        ASSERT_EQ(general ? FromJsonGeneral(R"({"id":0.5})", reply) : FromJson(R"({"id":0.5})", reply),
                  std::nullopt);
        EXPECT_EQ(reply.id, "0.5");
        // The three texts fail for different reasons: letters after the digits, a value above the
        // int32 limit of 2147483647, and a fraction for a whole-number field.
        for (const char* wrong : {R"({"count":"12 WAX"})", R"({"count":"3000000000"})", R"({"time":"1.5"})"})
            EXPECT_NE(general ? FromJsonGeneral(wrong, reply) : FromJson(wrong, reply), std::nullopt)
                << wrong;
    }
}

TEST(Json, WholeNumbersAreExactAndRangeChecked) {
    Stamp stamp;
    // 9007199254740993 is 2^53 + 1. Passing through a double would turn it into 9007199254740992,
    // so the digits must reach the integer directly.
    ASSERT_EQ(FromJson(R"({"query_time": 9007199254740993, "small": 255})", stamp), std::nullopt);
    EXPECT_EQ(stamp.query_time, 9007199254740993) << "beyond what a double holds";
    EXPECT_EQ(ToJson(stamp), R"({"query_time":9007199254740993,"small":255})");
    // The small field holds 0 to 255, so 256 and -1 fall just outside it. The last number is one
    // above the largest int64.
    for (const char* text : {R"({"small": 256})", R"({"small": -1})", R"({"small": 1.5})",
                             R"({"query_time": 9223372036854775808})"})
        EXPECT_NE(FromJson(text, stamp), std::nullopt) << text;
}

TEST(Json, RecordsWriteDeclaredFieldsInOrderBaseFirstAndReadBack) {
    Progress p;
    p._isEmpty = true;
    p._dateTime = "today";
    p._points = -3;
    // Widened to double this is about 0.10000000149, so the expected "0.1" holds only if floats
    // are formatted as floats.
    p._ratio = 0.1f;
    p._position = {1.5f, -2};
    p._ids = {4, 5};
    p._inner = {"say \"hi\"\n", 2};
    p.Description = "d";
    // Nothing is left out when writing: the absent optional becomes null and the empty map becomes
    // {}.
    const std::string json = ToJson(p);
    EXPECT_EQ(
        json,
        R"({"_isEmpty":true,"_dateTime":"today","_points":-3,"_ratio":0.1,"_position":{"x":1.5,"y":-2},)"
        R"("_ids":[4,5],"_inner":{"label":"say \"hi\"\n","count":2},"_extra":null,"_attributes":{},)"
        R"("Description":"d"})");
    Progress back;
    ASSERT_EQ(FromJson(json, back), std::nullopt);
    EXPECT_EQ(ToJson(back), json);
    EXPECT_EQ(back._inner, p._inner);
}

TEST(Json, PlainAndGeneralReadersDiffer) {
    const char* text =
        R"({"_points": 7, "description": "lower", "Description": "exact", "_unknown": [1, {"a": 2}],)"
        R"( "_attributes": {"rarity": "gold", "stats": {"hp": 3}}, "_EXTRA": {"label": "e"}, "_inner": null})";
    Progress plain, general;
    // 9 differs from the default of 0, so a reader that reset the record on null would be noticed.
    plain._inner.count = general._inner.count = 9;
    ASSERT_EQ(FromJson(text, plain), std::nullopt);
    ASSERT_EQ(FromJsonGeneral(text, general), std::nullopt);

    EXPECT_EQ(plain._points, 7);
    EXPECT_EQ(plain.Description, "exact");
    EXPECT_TRUE(plain._attributes.empty()) << "the plain reader leaves maps absent";
    EXPECT_FALSE(plain._extra) << "keys match exactly";
    EXPECT_EQ(plain._inner.count, 9) << "null leaves a record as it was";

    EXPECT_EQ(general._points, 7);
    // The general reader matches keys without regard to case, so "description" and "Description"
    // both reach this field, and "exact" comes second in the text.
    EXPECT_EQ(general.Description, "exact") << "the later key of the same name wins";
    ASSERT_EQ(general._attributes.size(), 2u);
    EXPECT_EQ(general._attributes["rarity"].Text(), "gold");
    EXPECT_EQ(Json::Write(general._attributes["stats"]), R"({"hp":3})");
    ASSERT_TRUE(general._extra);
    EXPECT_EQ(general._extra->label, "e");
    EXPECT_EQ(general._inner.count, 9);
}

TEST(Json, NullsLeaveFieldsAndOptionalRecordsBecomeAbsent) {
    Progress p;
    p._points = 5;
    p._extra = Inner{"x", 1};
    // Null has two meanings here: a plain field keeps its value, so _points stays 5, while the
    // optional record is emptied.
    ASSERT_EQ(FromJsonGeneral(R"({"_points": null, "_extra": null, "_dateTime": null})", p), std::nullopt);
    EXPECT_EQ(p._points, 5);
    EXPECT_FALSE(p._extra);
    EXPECT_EQ(p._dateTime, "");
}

TEST(Json, BadInputGivesAnErrorNeverACrash) {
    // Builds balanced brackets, so nested(2) is "[[]]" and depth is the only thing that can be
    // wrong with the text.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The two quotes put the text just above MaxBytes.
    std::string huge = "\"" + std::string(Json::MaxBytes, 'a') + "\"";
    // The 100000-deep text matters beside the MaxDepth + 1 one: a parser that checked depth only
    // after recursing to the bottom could run out of stack on it.
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {"{", "unclosed"},
        {"[1,]", "trailing comma"},
        {R"({"a":1,"a":2})", "duplicate key"},
        {"{\"a\":\"\xff\"}", "invalid UTF-8"},
        {"[1] [2]", "two documents"},
        {nested(Json::MaxDepth + 1), "too deep"},
        {nested(100000), "far too deep"},
        {huge, "too large"},
    };
    for (auto& [text, what] : cases) {
        JsonResult result = Json::Parse(text);
        EXPECT_FALSE(result) << what;
        EXPECT_FALSE(result.error.empty()) << what;
    }
    EXPECT_TRUE(Json::Parse(nested(Json::MaxDepth))) << "the limit itself is allowed";

    Progress p;
    EXPECT_NE(FromJson("{\"_points\": ", p), std::nullopt);
    EXPECT_NE(FromJson("[1, 2]", p), std::nullopt) << "a record needs an object";
    EXPECT_NE(FromJson(R"({"_points": "many"})", p), std::nullopt);
    EXPECT_NE(FromJson(R"({"_points": 1e40})", p), std::nullopt) << "out of range for an int";
}

TEST(Json, ScalarsKeepTheirKindThroughParseAndWrite) {
    JsonResult result = Json::Parse(R"({"s":"5","n":5,"f":-1.25e2,"t":true,"z":null,"u":"\u00e9\t"})");
    ASSERT_TRUE(result);
    const Node& node = *result.node;
    EXPECT_TRUE(node.Find("s")->Quoted());
    EXPECT_FALSE(node.Find("n")->Quoted());
    // Numbers keep their source spelling and are not normalised to -125, so writing the node gives
    // the same characters back.
    EXPECT_EQ(node.Find("f")->Text(), "-1.25e2");
    EXPECT_TRUE(node.Find("z")->IsNull());
    // The escape is decoded to the two UTF-8 bytes of é. Writing then leaves é as it is but
    // escapes the tab again.
    EXPECT_EQ(node.Find("u")->Text(), "\xc3\xa9\t");
    EXPECT_EQ(Json::Write(node), R"({"s":"5","n":5,"f":-1.25e2,"t":true,"z":null,"u":"é\t"})");
    // Plain scalars from content that are no JSON numbers still make valid JSON.
    Node loose = Node::Map();
    loose.Set("word", Node::Scalar("hello"));
    // Hexadecimal is not a JSON number, so the unquoted scalar has to be written as a string.
    loose.Set("hex", Node::Scalar("0x10"));
    loose.Set("ctl", Node::Scalar(std::string("a\x01", 2), true));
    EXPECT_EQ(Json::Write(loose), R"({"word":"hello","hex":"0x10","ctl":"a\u0001"})");
}
