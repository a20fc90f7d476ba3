/*
 * Converts between numbers and the decimal text that full ids are made of. Decimal pads with
 * zeros, and ParseInt accepts a text only if all of it is one 32-bit number.
 */
#include "foundation/idsystem/IdText.h"

#include <charconv>

namespace ID::Detail {

std::string Decimal(int64_t value, int digits) {
    bool negative = value < 0;
    // Subtracting in unsigned arithmetic gives even the lowest int64_t its magnitude, which plain
    // negation would overflow.
    uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return negative ? "-" + text : text;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars reads a minus sign itself, so without this check "+-5" would pass as -5.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    int64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping before the end means stray characters, as in "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    int64_t value = negative ? -magnitude : magnitude;
    // The 64-bit value lets -2147483648 through while 2147483648 is refused.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace ID::Detail
