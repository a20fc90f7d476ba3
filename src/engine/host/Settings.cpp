/*
 * Builds one in-memory list of settings from three layers: the content's defaults declare the
 * keys, the user's file may override them, and environment variables are applied last and win.
 * Getters and Set load the list on first use, and loading again rebuilds it from scratch. Get and
 * GetList refuse keys whose ending marks them as secret; those are read through GetSecret.
 */
#include "engine/host/Settings.h"

#include <map>

#include "engine/data/Content.h"
#include "engine/data/Numbers.h"
#include "engine/data/Yaml.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"

namespace Engine {
namespace {

constexpr const char* FileName = "settings.yaml";
constexpr std::string_view SecretEndings[] = {"_key", "_secret", "_token", "_password"};

struct State {
    bool loaded = false;
    struct Entry {
        std::string key;
        std::vector<std::string> values;  ///< One text for a plain value.
        bool list = false;
    };
    std::vector<Entry> entries;  ///< Declared keys, in file order.
};

State& Shared() {
    static State state;
    return state;
}

// The result points into the entries, so adding an entry or loading again makes it invalid. Of two
// equal keys the first is found.
std::vector<std::string>* Find(std::string_view key) {
    for (auto& entry : Shared().entries)
        if (entry.key == key) return &entry.values;
    return nullptr;
}

std::vector<std::string> Values(const Node& node) {
    // A key declared without a value still exists, but with no values, so Get returns empty text
    // for it.
    if (node.IsNull()) return {};
    if (node.IsScalar()) return {node.Text()};
    if (!node.IsList()) throw ContentError(node, "a setting is a value or a list of values");
    std::vector<std::string> list;
    for (size_t i = 0; i < node.Size(); ++i) {
        if (!node[i].IsScalar()) throw ContentError(node[i], "a setting's list holds plain values");
        list.push_back(node[i].Text());
    }
    return list;
}

Node ReadFile(const std::filesystem::path& path, const std::string& shownAs) {
    Node root = Yaml::Load(path, shownAs);
    if (!root.IsNull() && !root.IsMap()) throw ContentError(root, "settings are a map of key to value");
    return root;
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> parts;
    while (true) {
        size_t comma = text.find(',');
        // Parts are neither trimmed nor dropped: "a,,b" gives "a", "" and "b". Without a comma
        // left, substr takes the whole rest.
        parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

const std::vector<std::string>& Loaded(std::string_view key) {
    // Lets an undeclared key return a reference too; the caller sees the same empty list as for a
    // key without values.
    static const std::vector<std::string> none;
    if (!Shared().loaded) Settings::Load();
    auto* values = Find(key);
    return values ? *values : none;
}

}  // namespace

void Settings::Load() { LoadFrom(Content::Root() / FileName, Preferences::DataDirectory() / FileName); }

void Settings::LoadFrom(const std::filesystem::path& defaults, const std::filesystem::path& user) {
    State& state = Shared();
    state.loaded = true;
    state.entries.clear();
    std::error_code error;
    if (std::filesystem::exists(defaults, error)) {
        Node root = ReadFile(defaults, FileName);
        for (size_t i = 0; i < root.Size(); ++i)
            state.entries.push_back({root.KeyAt(i), Values(root[i]), root[i].IsList()});
    }
    if (std::filesystem::exists(user, error)) {
        try {
            Node root = ReadFile(user, user.string());
            for (size_t i = 0; i < root.Size(); ++i) {
                // Only declared keys can be overridden. The entry's list flag stays as the
                // defaults set it.
                if (auto* values = Find(root.KeyAt(i)))
                    *values = Values(root[i]);
                else
                    Log::Warning(
                        fmt::format("{}: '{}' is no setting; ignored", root[i].Where(), root.KeyAt(i)));
            }
        } catch (const ContentError& e) {
            // A faulty personal file must not stop the game; the defaults stand.
            Log::Error(fmt::format("User settings ignored: {}", e.what()));
        }
    }
    for (auto& entry : state.entries) {
        const char* value = std::getenv(EnvironmentName(entry.key).c_str());
        if (!value) continue;
        // The flag decides how the text is read: "a,b" stays one text for a plain setting and
        // becomes two for a list. An empty variable empties a list, where SplitList would give one
        // empty part.
        entry.values = !entry.list ? std::vector<std::string>{value}
                       : *value    ? SplitList(value)
                                   : std::vector<std::string>{};
        // Names the key and the variable but not the value, which may be a secret.
        Log::Info(fmt::format("Setting '{}' taken from {}", entry.key, EnvironmentName(entry.key)));
    }
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "MORVANTHEL_";
    // "server.api-key" becomes MORVANTHEL_SERVER_API_KEY. Keys that differ only in case or
    // punctuation share a variable. The casts matter because isalnum and toupper are undefined for
    // negative values.
    for (char c : key)
        name += std::isalnum(static_cast<unsigned char>(c))
                    ? char(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    return name;
}

bool Settings::IsSecret(std::string_view key) {
    // Matches the ending exactly, in lower case: "api_key" is a secret, "key" and "api_key_name"
    // are not. The length test comes first because the subtraction would wrap around for a shorter
    // key.
    for (auto ending : SecretEndings)
        if (key.size() >= ending.size() && key.substr(key.size() - ending.size()) == ending) return true;
    return false;
}

std::string Settings::Get(std::string_view key) {
    // GetInt and GetBool read through here, so a secret key gives them only empty text.
    if (IsSecret(key)) {
        Log::Error(fmt::format("Setting '{}' is a secret and is read only as one", key));
        return {};
    }
    auto& values = Loaded(key);
    return values.empty() ? std::string() : values.front();
}

std::vector<std::string> Settings::GetList(std::string_view key) {
    if (IsSecret(key)) return {};
    return Loaded(key);
}

int Settings::GetInt(std::string_view key, int fallback) {
    auto number = ParseNumber(Get(key));
    // A value with a fraction or out of range gives the fallback instead of being rounded or cut:
    // 2.5 and 3000000000 both do.
    return number && *number == std::floor(*number) && std::abs(*number) <= 2147483647.0 ? int(*number)
                                                                                         : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    std::string text = Get(key);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

Secret Settings::GetSecret(std::string_view key) {
    auto& values = Loaded(key);
    return values.empty() ? Secret() : Secret(values.front());
}

bool Settings::Has(std::string_view key) {
    // Called only for its effect of loading the settings, since Find searches just what is already
    // there.
    Loaded(key);
    return Find(key) != nullptr;
}

void Settings::Set(std::string_view key, std::vector<std::string> values) {
    // Loads first, because a load that came later would clear the entries and lose this value.
    // Nothing is written to a file.
    if (!Shared().loaded) Load();
    if (auto* existing = Find(key))
        *existing = std::move(values);
    else
        Shared().entries.push_back({std::string(key), std::move(values), false});
}

}  // namespace Engine
