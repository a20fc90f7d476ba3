#pragma once

#include <string_view>

namespace Services::Rules {

constexpr size_t MinUserName = 3;
constexpr size_t MaxUserName = 24;
constexpr size_t MaxEmail = 254;
constexpr size_t MinPassword = 8;
constexpr size_t MaxPassword = 128;
constexpr size_t MaxWallet = 128;
constexpr size_t MaxName = 64;

/// Letters, digits, "_", "." and "-": the only characters allowed in names that appear in paths.
bool IsPlainName(std::string_view text, size_t maxLength);
bool IsUserName(std::string_view text);
bool IsEmail(std::string_view text);
/// The 24 lowercase hex digits of a record id.
bool IsId(std::string_view text);

}  // namespace Services::Rules
