#pragma once
#include <string>
#include <string_view>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Core {

/// The two encoders of the mint order.
class HashGenerator : public Engine::Component {
public:
    static void Describe(Engine::Schema<HashGenerator>&) {}

    /// SHA-256 of the UTF-8 bytes, as 64 lowercase hexadecimal digits.
    static std::string CreateHash(std::string_view s);
    /// Standard Base64, with padding, of the UTF-8 bytes.
    static std::string Base64Encode(std::string_view s);
};

}  // namespace Core
