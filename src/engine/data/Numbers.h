#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The nearest whole number, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(double value);
/// The shortest text that reads back as the same value, with '.' whatever the locale.
std::string FormatShortest(double value);
std::string FormatShortest(float value);
/// A number in C syntax ('.' decimal point, optional exponent), or nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Engine
