/*
 * Checks that names are put together from a data block's lists as its switches allow, and that the
 * seed alone decides the result. Each generator has a random source of its own, so the tests
 * compare names from chosen seeds, or the next number the source would give. The last test leaves
 * the seed out and expects generators to differ.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Random.h"
#include "game/dialogue/NameGenerator.h"

using namespace Morvanthel;

namespace {

// One entry per list leaves a pick no choice, so names can differ only in which optional parts
// they contain.
NameGeneratorData OneOfEach(bool middle, bool title, bool nickname) {
    NameGeneratorData data;
    data._firstNames = {"Ada"};
    data._lastNames = {"Bell"};
    data._useMiddleName = middle;
    data._middleNames = {"Cole"};
    data._useTitle = title;
    data._titles = {"Sir"};
    data._useNickname = nickname;
    data._nicknames = {"Fox"};
    return data;
}

// Makes a new generator for each seed and takes only its first name; the set then holds each
// distinct form once.
std::set<std::string> NamesOverSeeds(const NameGeneratorData& data, uint32_t seeds) {
    std::set<std::string> names;
    for (uint32_t seed = 1; seed <= seeds; ++seed) names.insert(NameGenerator(seed).GenerateRandomName(data));
    return names;
}

}  // namespace

// Each switch lets its part in by chance and only that part; with every part the order is
// title, first, middle, last, quoted nickname, always one space apart.
TEST(NameGenerator, SwitchesDecideWhichPartsCanAppear) {
    struct Case {
        bool middle, title, nickname;
        std::set<std::string> expected;
    };
    // Three parts that come and go independently give 2 x 2 x 2 = 8 forms in the last row. The
    // sets must match exactly, so a form that never turns up in 3000 seeds fails just like one
    // that shouldn't exist.
    const std::vector<Case> cases{
        {false, false, false, {"Ada Bell"}},
        {true, false, false, {"Ada Bell", "Ada Cole Bell"}},
        {false, true, false, {"Ada Bell", "Sir Ada Bell"}},
        {false, false, true, {"Ada Bell", "Ada Bell \"Fox\""}},
        {true,
         true,
         true,
         {"Ada Bell", "Ada Cole Bell", "Sir Ada Bell", "Ada Bell \"Fox\"", "Sir Ada Cole Bell",
          "Ada Cole Bell \"Fox\"", "Sir Ada Bell \"Fox\"", "Sir Ada Cole Bell \"Fox\""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesOverSeeds(OneOfEach(c.middle, c.title, c.nickname), 3000), c.expected)
            << c.middle << c.title << c.nickname;
}

TEST(NameGenerator, SameSeedMakesSameNamesAndSharedGeneratorsStayPut) {
    NameGeneratorData data = OneOfEach(true, true, true);
    data._firstNames = {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus"};
    data._lastNames = {"Bell", "Dunn", "Frost", "Hale", "Moss"};
    Engine::Random::InjectSeed(5);
    float gameplay = Engine::Random::Gameplay().Value();
    float cosmetic = Engine::Random::Cosmetic().Value();
    // Puts the shared sources back to where they stood before the two reads above. If making names
    // drew from them, the reads at the end would give different numbers.
    Engine::Random::InjectSeed(5);

    NameGenerator a(42), b(42), c(43);
    std::vector<std::string> first, second, other;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.GenerateRandomName(data));
        second.push_back(b.GenerateRandomName(data));
        other.push_back(c.GenerateRandomName(data));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(Engine::Random::Gameplay().Value(), gameplay);
    EXPECT_EQ(Engine::Random::Cosmetic().Value(), cosmetic);
}

// The three chances are drawn even with their switches off: one name always moves the source by
// the two list picks and the three chances.
TEST(NameGenerator, ChancesAreDrawnWhateverTheSwitches) {
    NameGeneratorData data = OneOfEach(false, false, false);
    for (uint32_t seed : {1u, 9u, 77u}) {
        NameGenerator generator(seed);
        generator.GenerateRandomName(data);
        Engine::Random reference(seed);
        // Stands in for the two list picks and three chances. The test relies on a draw moving the
        // source by the same step whatever its range.
        for (int draw = 0; draw < 5; ++draw) reference.Range(0, 2);
        // The range of 1048576 values makes it very unlikely that two sources at different
        // positions agree by chance.
        EXPECT_EQ(generator.random.Range(0, 1 << 20), reference.Range(0, 1 << 20)) << seed;
    }
}

TEST(NameGenerator, PlatformSeededGeneratorsDiffer) {
    NameGeneratorData data = OneOfEach(false, false, false);
    data._firstNames.clear();
    // With 1000 evenly drawn first names, five equal picks have a chance of about 1 in 10^12, so
    // equal names would point to equal seeds.
    for (int i = 0; i < 1000; ++i) data._firstNames.push_back("N" + std::to_string(i));
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) names.insert(NameGenerator().GenerateRandomName(data));
    EXPECT_GT(names.size(), 1u);
}
