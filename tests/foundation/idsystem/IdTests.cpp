/*
 * Checks how a category and an id are joined into a full number and text, and how a registry finds
 * objects by number, name or text. The table test covers padding, signs and overflow. The registry
 * fixture then lists a zero id, a duplicate and an object from another category, so that the
 * lookups show which rule decides. Misses return null, and the captured log shows which of them
 * also leave a line.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/LogCapture.h"
#include "foundation/idsystem/IdGroup.h"

using namespace ID;

namespace {

std::shared_ptr<IdObject> Make(int category, int id) {
    auto object = std::make_shared<IdObject>();
    object->SetIDObject(category, id);
    return object;
}

}  // namespace

TEST(IdObjectTest, FullIdsFromCategoryAndId) {
    struct Case {
        // The text is the category padded to two digits followed by the id padded to four, so 3
        // and 12 give "030012". Longer values are not cut, and a minus sign comes on top of the
        // padding: -3 gives "-03", and an id of -12 gives "-0012".
        int category, id;
        // The number is the text read as a 32-bit integer, or 0 when that fails, as for "03-0012"
        // with its sign in the middle or "9999999999", which is too large. Different pairs can
        // share a number: 1 with 12345 and 11 with 2345 both give 112345.
        int32_t number;
        const char* text;
    } cases[] = {
        {3, 12, 30012, "030012"},        {0, 7, 7, "000007"},
        {12, 345, 120345, "120345"},     {0, 12, 12, "000012"},
        {1, 12345, 112345, "0112345"},   {11, 2345, 112345, "112345"},
        {-3, 12, -30012, "-030012"},     {3, -12, 0, "03-0012"},
        {999999, 9999, 0, "9999999999"}, {214748, 3647, INT32_MAX, "2147483647"},
    };
    for (auto& c : cases) {
        auto object = Make(c.category, c.id);
        EXPECT_EQ(object->GetFullID(), c.number) << c.category << "/" << c.id;
        EXPECT_EQ(object->GetFullIDString(), c.text) << c.category << "/" << c.id;
    }
    // Only the id decides; the category plays no part.
    EXPECT_TRUE(Make(4, 0)->IsZero());
    EXPECT_FALSE(Make(0, 4)->IsZero());

    auto cached = Make(3, 12);
    EXPECT_EQ(cached->GetFullID(), 30012);
    cached->SetIDObject(5, 1);
    EXPECT_EQ(cached->GetFullID(), 30012) << "the number is cached on first read";
    EXPECT_EQ(cached->GetFullIDString(), "050001") << "the text is not";
}

struct IdGroupTest : ::testing::Test {
    void SetUp() override {
        zero = Make(3, 0);
        first = Make(3, 12);
        twin = Make(3, 12);
        stranger = Make(8, 40);  // listed under 3, built from its own category
        // Id 12 appears in both categories and twice within the second, so the lookups have to
        // respect the category and then the order of the list.
        group._categories = {{"Props", 1, {Make(1, 12)}}, {"Effects", 3, {zero, first, twin, stranger}}};
    }
    IdGroup group;
    std::shared_ptr<IdObject> zero, first, twin, stranger;
    LogCapture log;
};

TEST_F(IdGroupTest, LookupsMatchTheListsOwnNumberAndNameFirstMatchWinning) {
    // The result points at the entry inside the group and is not a copy, so it lasts no longer
    // than that entry.
    EXPECT_EQ(group.GetCategory(3), &group._categories[1]);
    EXPECT_EQ(group.GetCategory("Effects"), &group._categories[1]);
    EXPECT_EQ(group.GetObject(3, 12), first);
    EXPECT_EQ(group.GetObject("Effects", 12), first);
    EXPECT_EQ(group.GetObject(first->GetFullIDString()), first) << "round trip through the text";
    // The first two characters are read as the category and the next four as the id: " 3" gives 3
    // and "0012" gives 12. Whatever follows the sixth character is ignored.
    EXPECT_EQ(group.GetObject(" 30012"), first) << "blanks around the category digits are allowed";
    // The number of the list counts, not the object's own category, so this object is found under
    // 3 although its full id says 8.
    EXPECT_EQ(group.GetObject(3, 40), stranger);
    EXPECT_EQ(stranger->GetFullID(), 80040);
    EXPECT_EQ(group.GetObject(3, 0), zero) << "the registry finds id 0";
    EXPECT_EQ(group.GetObject("030012trailing"), first);
    EXPECT_EQ(group.GetObject("+30012"), first) << "a sign is allowed in the category digits";
    log.Clear();
    // Asking a list for id 0 is also silent, unlike asking it for another id it does not hold.
    EXPECT_EQ(group._categories[1].GetObject(0), nullptr) << "a list never yields id 0";
    EXPECT_EQ(group._categories[1].GetObject(12), first);
    EXPECT_EQ(group._categories[1].GetArray(), group._categories[1]._list);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(IdGroupTest, MissesReturnNullWithPlainLogLines) {
    struct Case {
        // Kept as a function so that the lookup runs inside the loop, after the log has been
        // cleared, and not while the table is being built.
        std::function<std::shared_ptr<IdObject>()> lookup;
        // Lookups by number or by text name the part that was missing. A text too short for two
        // plus four characters, such as "03001", is reported whole. Object lookups by category
        // name stay silent, and names are case-sensitive, so "effects" misses.
        const char* line;  ///< Null: no line at all.
    } cases[] = {
        {[&] { return group.GetObject(5, 12); }, "Category 5 is null!"},
        {[&] { return group.GetObject(3, 99); }, "IdObject 99 is null!"},
        {[&] { return group.GetObject("050012"); }, "Category 5 is null!"},
        {[&] { return group.GetObject("030099"); }, "IdObject 99 is null!"},
        {[&] { return group.GetObject("03001"); }, "IdObject 03001 is null!"},
        {[&] { return group._categories[1].GetObject(77); }, "IdObject 77 is null!"},
        {[&] { return group.GetObject("Nope", 12); }, nullptr},
        {[&] { return group.GetObject("Effects", 99); }, nullptr},
        {[&] { return group.GetObject("effects", 12); }, nullptr},
    };
    for (auto& c : cases) {
        log.Clear();
        EXPECT_EQ(c.lookup(), nullptr) << (c.line ? c.line : "silent");
        if (c.line) {
            // Stops the test here if the count is wrong, since the next lines read the first
            // entry.
            ASSERT_EQ(log.entries.size(), 1u) << c.line;
            EXPECT_EQ(log.entries[0].message, c.line);
            EXPECT_EQ(log.entries[0].level, Engine::LogLevel::Info);
            EXPECT_TRUE(log.entries[0].context.empty());
        } else {
            EXPECT_TRUE(log.entries.empty());
        }
    }
    log.Clear();
    // Asking for the category itself by name does leave a line, although the object lookup by name
    // does not.
    EXPECT_EQ(group.GetCategory("Missing"), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Category Missing is null!"});
}
