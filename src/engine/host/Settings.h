#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine {

/// A setting that must never reach the log (an API key, a client secret). It prints as "<secret>".
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : _value(std::move(value)) {}
    /// The value itself, for the one place that sends it.
    const std::string& Reveal() const { return _value; }
    bool Empty() const { return _value.empty(); }

private:
    std::string _value;
};

/// Deployment settings: service base URLs, ids, keys. Every key is declared with its default in
/// the content folder's settings.yaml (documented in docs/settings.md); a settings.yaml in the
/// user's data directory may change declared keys, and the environment variable
/// MORVANTHEL_<KEY> (the key in capitals) overrides both. Lists are YAML lists, or comma-separated
/// in the environment. Keys ending in _key, _secret, _token or _password are secrets: they are
/// read only through GetSecret, and no value of any setting is ever logged.
class Settings {
public:
    /// Reads the content folder's defaults, the user's file and the environment.
    static void Load();
    static void LoadFrom(const std::filesystem::path& defaults, const std::filesystem::path& user);

    /// The text of a declared key ("" when undeclared or a secret).
    static std::string Get(std::string_view key);
    static std::vector<std::string> GetList(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static Secret GetSecret(std::string_view key);
    static bool Has(std::string_view key);
    static bool IsSecret(std::string_view key);
    /// Replaces a value in memory (tools and tests).
    static void Set(std::string_view key, std::vector<std::string> values);
    /// The environment variable that overrides a key.
    static std::string EnvironmentName(std::string_view key);
};

}  // namespace Engine

template <>
struct fmt::formatter<Engine::Secret> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Engine::Secret&, Context& context) const {
        return fmt::formatter<std::string_view>::format("<secret>", context);
    }
};
