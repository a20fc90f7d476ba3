#pragma once

#include <string>
#include <string_view>

namespace Services::Secrets {

/// Argon2id hash in libsodium's self-describing text form.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

/// A fresh bearer token: 32 random bytes as lowercase hex.
std::string NewToken();
/// A short recovery code that is easy to type: ten letters and digits without look-alikes.
std::string NewRecoveryCode();
/// A six-digit e-mail verification code.
int NewVerificationCode();
/// A record id in the 24-hex-digit form the client expects.
std::string NewId();

/// Keyed-less BLAKE2b digest as hex; tokens and recovery codes are stored only in this form.
std::string Digest(std::string_view secret);
/// Compares two texts in time that does not depend on where they differ.
bool SameText(std::string_view a, std::string_view b);

}  // namespace Services::Secrets
