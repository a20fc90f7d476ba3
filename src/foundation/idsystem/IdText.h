#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ID::Detail {

/// A number in decimal with at least `digits` digits after an optional minus sign.
std::string Decimal(int64_t value, int digits);
/// A 32-bit decimal number with optional surrounding blanks and a leading sign; nothing when
/// the text is not one or does not fit.
std::optional<int32_t> ParseInt(std::string_view text);

}  // namespace ID::Detail
