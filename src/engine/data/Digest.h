#pragma once
#include <string>
#include <string_view>

namespace Engine::Digest {

/// The SHA-256 digest of the bytes, as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
/// Standard Base64 with padding.
std::string Base64(std::string_view bytes);

}  // namespace Engine::Digest
