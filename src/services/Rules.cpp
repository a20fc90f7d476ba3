/*
 * Pure checks on names, e-mail addresses and record ids; they hold no state and report a failure
 * only as false, leaving the reply to the caller.
 */
#include "services/Rules.h"

#include <algorithm>

namespace Services::Rules {

namespace {

constexpr size_t IdLength = 24;

bool IsPlainChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

}  // namespace

bool IsPlainName(std::string_view text, size_t maxLength) {
    // "." and ".." consist of allowed characters but have a meaning in paths, so they are refused
    // by name.
    return !text.empty() && text.size() <= maxLength && text != "." && text != ".." &&
           std::all_of(text.begin(), text.end(), IsPlainChar);
}

bool IsUserName(std::string_view text) { return text.size() >= MinUserName && IsPlainName(text, MaxUserName); }

bool IsEmail(std::string_view text) {
    if (text.size() > MaxEmail) return false;
    size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    auto domain = text.substr(at + 1);
    size_t dot = domain.find('.');
    if (dot == 0 || dot == std::string_view::npos || domain.back() == '.') return false;
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool IsId(std::string_view text) {
    return text.size() == IdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace Services::Rules
