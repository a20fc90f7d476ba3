/*
 * Both encoders forward to Engine::Digest and keep no state of their own between calls.
 */
#include "account/core/HashGenerator.h"

#include "engine/data/Digest.h"

namespace Core {

std::string HashGenerator::CreateHash(std::string_view s) { return Engine::Digest::Sha256Hex(s); }

std::string HashGenerator::Base64Encode(std::string_view s) { return Engine::Digest::Base64(s); }

}  // namespace Core
