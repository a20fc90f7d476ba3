/*
 * Checks that random streams repeat from a seed, that cosmetic draws leave gameplay draws alone,
 * and that ranges and weights are respected. Seeds are fixed, so the statistical checks see the
 * same draws on each run of the same generator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Random.h"

using Engine::Random;

namespace {

std::vector<float> Draws(Random& random, int count) {
    std::vector<float> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(random.Range(-5.0f, 5.0f));
    return out;
}

}  // namespace

TEST(RandomTest, SameSeedGivesSameSequenceAndCosmeticDrawsLeaveGameplayAlone) {
    Random::InjectSeed(1234);
    std::vector<float> plain = Draws(Random::Gameplay(), 20);

    Random::InjectSeed(1234);
    std::vector<float> interleaved;
    // Two cosmetic calls go before each gameplay draw; if the streams shared state, the gameplay
    // sequence would shift at once.
    for (int i = 0; i < 20; ++i) {
        Random::Cosmetic().InsideUnitCircle();
        Random::Cosmetic().Range(0, 100);
        interleaved.push_back(Random::Gameplay().Range(-5.0f, 5.0f));
    }
    EXPECT_EQ(plain, interleaved);

    Random::InjectSeed(1235);
    EXPECT_NE(plain, Draws(Random::Gameplay(), 20));

    Random::InjectSeed(1234);
    EXPECT_NE(plain, Draws(Random::Cosmetic(), 20)) << "the cosmetic stream is not the gameplay one";
}

TEST(RandomTest, DrawsStayInsideTheirRanges) {
    Random random(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 2000; ++i) {
        // The integer range excludes its upper end, so n is 3 to 7 and n - 3 indexes the five
        // counters. The float range may reach its upper end.
        int n = random.Range(3, 8);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 8);
        ++seen[n - 3];
        float f = random.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        glm::vec2 p = random.InsideUnitCircle();
        ASSERT_LE(glm::dot(p, p), 1.0f);
        ASSERT_NEAR(glm::length(random.OnUnitCircle()), 1.0f, 1e-5f);
    }
    // 2000 draws over five values average 400 each, which leaves a wide margin above 300.
    for (int count : seen) EXPECT_GT(count, 300) << "every value of the range turns up";
    // An empty or reversed range returns its lower argument, and -2 to -1 holds just the value -2.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
    EXPECT_EQ(random.Range(-2, -1), -2);
}

TEST(RandomTest, WeightedPickFollowsTheWeights) {
    Random random(99);
    const float weights[] = {1, 0, 3, -2};
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) ++counts[random.WeightedPick(weights)];
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    // Weights 1 and 3 share about 1000 and 3000 of the 4000 draws; zero and negative weights are
    // never picked.
    EXPECT_NEAR(counts[2] / double(counts[0]), 3.0, 0.4);

    const float none[] = {0, -1};
    // Without a positive weight there is no index to return, so callers must check for -1 before
    // indexing.
    EXPECT_EQ(random.WeightedPick(none), -1);
    EXPECT_EQ(random.WeightedPick({}), -1);
}
