#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The platform's protected store for a secret the player asked us to remember (a password),
/// kept by the desktop keyring under a name of ours. Every call fails cleanly when there is no
/// session bus or no unlocked keyring: nothing is kept then, and nothing waits long.
class Credentials {
public:
    /// Keeps `secret` under `name`, replacing an earlier one; false when it could not be kept.
    static bool Store(std::string_view name, std::string_view secret);
    /// The secret kept under `name`, or nothing when there is none or no keyring to ask.
    static std::optional<std::string> Lookup(std::string_view name);
    /// Forgets the secret under `name`; true when none is left behind.
    static bool Clear(std::string_view name);
};

}  // namespace Engine
