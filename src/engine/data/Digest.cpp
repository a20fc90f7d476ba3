/*
 * Turns raw bytes into printable text through libsodium, either as a hash in hexadecimal or as
 * Base64.
 */
#include "engine/data/Digest.h"

#include <sodium.h>

namespace Engine::Digest {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Leaves room for the zero sodium_bin2hex appends: 32 bytes need 65 characters, and pop_back
    // leaves 64.
    std::string hex(sizeof digest * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest, sizeof digest);
    hex.pop_back();
    return hex;
}

std::string Base64(std::string_view bytes) {
    constexpr int Variant = sodium_base64_VARIANT_ORIGINAL;
    // The macro's length includes the terminating zero: 3 bytes give 5, trimmed to 4 below.
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), Variant), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), Variant);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

}  // namespace Engine::Digest
