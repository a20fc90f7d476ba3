/*
 * Wraps libsodium for password hashes, random tokens, ids and codes, and for digests and
 * comparisons of secrets. Every public function except SameText first passes through EnsureSodium,
 * and binary results leave as lowercase hex through Hex.
 */
#include "services/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Services::Secrets {

namespace {

// 24 letters and 8 digits, without I, O, 0 and 1. Ten draws from 32 characters give 2^50 possible
// codes.
constexpr std::string_view RecoveryAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr size_t RecoveryCodeLength = 10;
constexpr size_t TokenBytes = 32;
constexpr size_t IdBytes = 12;
constexpr std::uint32_t VerificationCodeRange = 900000;
constexpr int VerificationCodeBase = 100000;

// The static is initialised once, even when several threads arrive together. sodium_init returns 1
// when the library is already running, hence the test for >= 0. A failure is remembered, so later
// calls throw as well.
void EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium failed to start");
}

std::string Hex(const unsigned char* bytes, size_t count) {
    // sodium_bin2hex also writes a terminating zero, so 32 bytes need room for 65 characters; the
    // last one is then dropped to leave 64.
    std::string text(count * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, count);
    text.pop_back();
    return text;
}

}  // namespace

std::string HashPassword(std::string_view password) {
    EnsureSodium();
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str_alg(out.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("password hashing ran out of memory");
    // The buffer is zero-filled and the result is a C string, so the returned text ends at the
    // first zero and carries no padding.
    return out.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    EnsureSodium();
    // Salt and cost settings are read from the hash text itself, so hashes made with other limits
    // still verify after the constants in HashPassword change.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken() {
    EnsureSodium();
    std::array<unsigned char, TokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes.data(), bytes.size());
}

std::string NewRecoveryCode() {
    EnsureSodium();
    std::string code;
    for (size_t i = 0; i < RecoveryCodeLength; ++i)
        code += RecoveryAlphabet[randombytes_uniform(static_cast<std::uint32_t>(RecoveryAlphabet.size()))];
    return code;
}

int NewVerificationCode() {
    EnsureSodium();
    // randombytes_uniform gives 0 to 899999, so the code runs from 100000 to 999999 and never has
    // a leading zero to lose as an integer.
    return VerificationCodeBase + static_cast<int>(randombytes_uniform(VerificationCodeRange));
}

std::string NewId() {
    EnsureSodium();
    std::array<unsigned char, IdBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes.data(), bytes.size());
}

// No key or salt goes in, so equal secrets give equal digests and a row can be found by its
// digest.
std::string Digest(std::string_view secret) {
    EnsureSodium();
    std::array<unsigned char, crypto_generichash_BYTES> out{};
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(out.data(), out.size());
}

bool SameText(std::string_view a, std::string_view b) {
    // sodium_memcmp takes one length for both sides, so the sizes must match first. A difference
    // in length returns early.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Services::Secrets
