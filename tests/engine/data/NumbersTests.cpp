#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/data/Numbers.h"

using namespace Engine;

TEST(Numbers, RoundHalfEvenTakesTheEvenNeighbourOfHalves) {
    const std::pair<double, int> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {7, 7},
        {-7, -7},
        {0.49999999999999994, 0},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(Numbers, FormatShortestReadsBackExactlyWhateverTheLocale) {
    // A locale with a decimal comma, when the machine has one; the C locale otherwise.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"})
        if (std::setlocale(LC_ALL, locale)) break;
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"}, {-2.5, "-2.5"}, {1.0 / 3, "0.3333333333333333"}, {100, "100"}, {1e21, "1e+21"}};
    for (auto [value, text] : doubles) {
        EXPECT_EQ(FormatShortest(value), text);
        EXPECT_EQ(ParseNumber(FormatShortest(value)), value);
    }
    EXPECT_EQ(FormatShortest(0.1f), "0.1") << "floats are shortest as floats, not as widened doubles";
    EXPECT_EQ(FormatShortest(16777216.0f), "16777216");
    EXPECT_EQ(std::stof(FormatShortest(3.4028235e38f)), 3.4028235e38f);
    std::setlocale(LC_ALL, "C");
}

TEST(Numbers, ParseNumberTakesOnlyWholeCSyntaxNumbers) {
    const std::pair<const char*, std::optional<double>> cases[] = {{"1.5", 1.5},
                                                                   {"-3", -3.0},
                                                                   {"+2", 2.0},
                                                                   {"2e3", 2000.0},
                                                                   {"", std::nullopt},
                                                                   {"1,5", std::nullopt},
                                                                   {"12abc", std::nullopt},
                                                                   {" 1", std::nullopt}};
    for (auto [text, expected] : cases) EXPECT_EQ(ParseNumber(text), expected) << text;
}
