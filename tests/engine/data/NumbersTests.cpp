/*
 * Checks rounding of halves to the even neighbour, shortest formatting of floating-point values,
 * and strict parsing. Formatting and parsing are tested as a pair under the C locale and, where
 * one is installed, under a locale with a decimal comma. The locale belongs to the whole process,
 * so the comma test puts "C" back before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/data/Numbers.h"

using namespace Engine;

TEST(Numbers, RoundHalfEvenTakesTheEvenNeighbourOfHalves) {
    // The last value is the largest double below one half. Adding 0.5 and taking the floor would
    // give 1, because the sum itself rounds up to 1.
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

namespace {

/// Formats a table of doubles and floats in the current locale and reads each back.
void ExpectShortestReadingBack(const char* locale) {
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"}, {-2.5, "-2.5"}, {1.0 / 3, "0.3333333333333333"}, {100, "100"}, {1e21, "1e+21"}};
    // These need the float overload: 0.1f formatted as a double would show many more digits. The
    // last value is the largest finite float.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"}, {16777216.0f, "16777216"}, {-0.375f, "-0.375"}, {3.4028235e38f, "3.4028235e+38"}};
    for (auto [value, text] : doubles) {
        EXPECT_EQ(FormatShortest(value), text) << locale;
        EXPECT_EQ(ParseNumber(FormatShortest(value)), value) << locale;
    }
    for (auto [value, text] : floats) {
        EXPECT_EQ(FormatShortest(value), text) << "floats are shortest as floats, in " << locale;
        // The text is shortest for a float, so the parsed double must be narrowed before
        // comparing. A failed parse becomes 0, which matches no value in the table.
        EXPECT_EQ(float(ParseNumber(FormatShortest(value)).value_or(0)), value) << locale;
    }
}

}  // namespace

TEST(Numbers, FormatShortestGivesTheShortestTextThatReadsBack) {
    std::setlocale(LC_ALL, "C");
    ExpectShortestReadingBack("C");
}

TEST(Numbers, FormatShortestIgnoresALocaleWithADecimalComma) {
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
        // setlocale returns null for a locale that is not installed, so the spellings are tried in
        // turn.
        if (!std::setlocale(LC_ALL, locale)) continue;
        // An accepted name is not enough; without a decimal comma the check would only repeat the
        // C case.
        if (std::localeconv()->decimal_point[0] != ',') continue;
        ExpectShortestReadingBack(locale);
        std::setlocale(LC_ALL, "C");
        return;
    }
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST(Numbers, ParseNumberTakesOnlyWholeCSyntaxNumbers) {
    // Refusing " 1" and "12abc" sets this apart from strtod, which skips leading space and stops
    // at the first bad character. "1,5" must not be read as 1.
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
