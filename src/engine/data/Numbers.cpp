/*
 * Rounds, formats and parses numbers without using the locale.
 */
#include "engine/data/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine {

// For -2.5 the floor is -3 and diff is 0.5; -3 is odd, so the result is -2.
int RoundHalfEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    double result = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0)) result = floor + 1;
    return static_cast<int>(result);
}

std::string FormatShortest(double value) { return fmt::format("{}", value); }
std::string FormatShortest(float value) { return fmt::format("{}", value); }

std::optional<double> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars takes a leading minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number, as in 1.5x, gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Engine
