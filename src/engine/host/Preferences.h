#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Small values the player's device keeps between runs (volumes, remembered names, the local
/// save text), by key. Each key holds one int, float or text.
///
/// The file lives in the user's data directory and is replaced by write, sync and rename, so a
/// failed write keeps the previous file whole. A file that cannot be read is set aside beside
/// it (prefs.json.damaged-<n>), never overwritten, and the game goes on with defaults.
class Preferences {
public:
    /// $MORVANTHEL_DATA_DIR, else $XDG_DATA_HOME/morvanthel, else ~/.local/share/morvanthel.
    static std::filesystem::path DataDirectory();
    static std::filesystem::path File();

    /// The stored value, or the fallback when the key is absent or holds another kind.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file now; false (and a log line) when it could not be written.
    static bool Save();
    /// Forgets what is in memory; the next use reads the file of the current data directory.
    static void Reload();
};

}  // namespace Engine
