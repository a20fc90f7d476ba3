/*
 * Keeps typed values by key in one program-wide map, which is filled from a JSON file on first
 * use. Getters and setters work on that map alone; changes reach the disk only through Save, which
 * writes a temporary file and renames it over the old one. A file that cannot be parsed is moved
 * aside, and if that fails, saving is blocked until Reload makes the next use start over.
 */
#include "engine/host/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "engine/data/Json.h"
#include "engine/host/Log.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;
constexpr const char* FileName = "prefs.json";
// The order must match the alternatives of Value, because Serialise uses the position here as the
// variant's index.
constexpr const char* Sections[] = {"int", "float", "string"};

struct Store {
    bool loaded = false;
    bool writable = true;  ///< False when a damaged file could not be set aside.
    std::map<std::string, Value, std::less<>> values;
};

Store& Shared() {
    static Store store;
    return store;
}

// An empty variable counts as unset, so it falls through to the next choice of directory.
std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

/// Reads the stored values; false when the text is not a preferences file.
bool Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values) {
    JsonResult parsed = Json::Parse(text);
    if (!parsed.node || !parsed.node->IsMap()) return false;
    const Node& root = *parsed.node;
    for (size_t s = 0; s < root.Size(); ++s) {
        const Node& section = root[s];
        // A section of an unknown name fails the whole file, but only once it holds a value.
        const std::string& kind = root.KeyAt(s);
        if (!section.IsMap()) return false;
        for (size_t i = 0; i < section.Size(); ++i) {
            const Node& v = section[i];
            if (!v.IsScalar()) return false;
            if (kind == "string") {
                if (!v.Quoted()) return false;
                values[section.KeyAt(i)] = v.Text();
                continue;
            }
            // Floats that are not finite are written as text, since JSON has no number for them.
            auto number = v.Quoted() && kind != "float" ? std::nullopt : ParseNumber(v.Text());
            if (!number) return false;
            if (kind == "int") {
                if (*number != std::floor(*number) || std::abs(*number) > 2147483647.0) return false;
                values[section.KeyAt(i)] = static_cast<int>(*number);
            } else if (kind == "float") {
                values[section.KeyAt(i)] = static_cast<float>(*number);
            } else {
                return false;
            }
        }
    }
    return true;
}

/// Moves an unreadable file aside under the first free name; false when that fails.
bool SetAside(const std::filesystem::path& file) {
    for (int n = 1; n < 1000; ++n) {
        auto aside = file;
        aside += ".damaged-" + std::to_string(n);
        std::error_code error;
        // Earlier damaged files are kept: if prefs.json.damaged-1 exists, the next name tried is
        // prefs.json.damaged-2.
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(file, aside, error);
        // A failed rename ends the search at once and shares the error below with the case where
        // all 999 names are taken.
        if (error) break;
        Log::Warning(
            fmt::format("Preferences could not be read; the file is kept as {} and defaults are used",
                        aside.filename().string()));
        return true;
    }
    Log::Error("Preferences could not be read nor set aside; they will not be saved this run");
    return false;
}

Store& Loaded() {
    Store& store = Shared();
    if (store.loaded) return store;
    // Set before any reading, because SetAside writes to the log, and a log listener that asks for
    // a preference would otherwise start the load again.
    store.loaded = true;
    store.writable = true;
    store.values.clear();
    auto file = Preferences::File();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return store;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer sets the stream's fail bit, so an empty file counts as unreadable
    // and is set aside too.
    bool read = in && (text << in.rdbuf()) && !in.bad();
    // Parsed into a separate map, so that values read before a fault was met never reach the
    // store.
    std::map<std::string, Value, std::less<>> values;
    if (read && Parse(text.str(), values)) {
        store.values = std::move(values);
        return store;
    }
    store.writable = SetAside(file);
    return store;
}

std::string Serialise(const std::map<std::string, Value, std::less<>>& values) {
    Node root = Node::Map();
    // Goes over all values once per kind and picks those whose variant index fits: a float has
    // index 1 and lands under "float".
    for (size_t kind = 0; kind < std::size(Sections); ++kind) {
        Node section = Node::Map();
        for (auto& [key, value] : values) {
            if (value.index() != kind) continue;
            if (auto* i = std::get_if<int>(&value))
                section.Set(key, Node::Scalar(std::to_string(*i)));
            else if (auto* f = std::get_if<float>(&value))
                section.Set(key, Node::Scalar(FormatShortest(*f)));
            else
                section.Set(key, Node::Scalar(std::get<std::string>(value), true));
        }
        root.Set(Sections[kind], std::move(section));
    }
    return Json::Write(root);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // One write may take only part of the text: if 4096 of 5000 bytes go out, the next round
        // starts at offset 4096 with 904 left.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure as well; otherwise a write that makes no progress would loop
        // forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

template <class T>
T Get(std::string_view key, T fallback) {
    auto& values = Loaded().values;
    // The map's std::less<> compares a string_view with its keys directly, so no string is built
    // for a lookup.
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

}  // namespace

// The environment is read on every call, so Save writes to the directory that is current then,
// even if the values were loaded from another.
std::filesystem::path Preferences::DataDirectory() {
    if (auto dir = EnvPath("MORVANTHEL_DATA_DIR"); !dir.empty()) return dir;
    if (auto dir = EnvPath("XDG_DATA_HOME"); !dir.empty()) return dir / "morvanthel";
    if (auto home = EnvPath("HOME"); !home.empty()) return home / ".local/share/morvanthel";
    return std::filesystem::current_path() / "morvanthel-data";
}

std::filesystem::path Preferences::File() { return DataDirectory() / FileName; }

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback));
}

// Assigning replaces the kind along with the value: after SetInt on a key that held a float,
// GetFloat returns its fallback.
void Preferences::SetInt(std::string_view key, int value) { Loaded().values[std::string(key)] = value; }
void Preferences::SetFloat(std::string_view key, float value) { Loaded().values[std::string(key)] = value; }
void Preferences::SetString(std::string_view key, std::string_view value) {
    Loaded().values[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) { return Loaded().values.count(key) > 0; }

void Preferences::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    // Looked up first because map::erase accepts a string_view key only from C++23 on.
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

// Clears memory only; the file keeps its values until Save.
void Preferences::DeleteAll() { Loaded().values.clear(); }

bool Preferences::Save() {
    // Loads the file first if nothing has used it yet, so that saving early does not replace
    // stored values with an empty map.
    Store& store = Loaded();
    if (!store.writable) {
        Log::Error("Preferences not saved: the unreadable file could not be set aside");
        return false;
    }
    auto file = File();
    // The temporary file lies beside the target, because rename replaces a file in one step only
    // within one file system.
    auto temp = file;
    temp += ".tmp";
    auto fail = [&](const char* step) {
        Log::Error(fmt::format("Preferences not saved ({}: {}); the previous file is kept", step,
                               std::strerror(errno)));
        return false;
    };
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        // The file system library reports through its error code, while fail reads errno, so the
        // code is carried over.
        errno = error.value();
        return fail("data directory");
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("open");
    // Synced before the rename, so that after a crash the final name does not point to text that
    // never reached the disk.
    bool written = WriteAll(fd, Serialise(store.values)) && ::fsync(fd) == 0;
    // Kept aside because close and unlink may change errno before fail turns it into text.
    int saved = errno;
    // A failing close spoils the save too, but its error is taken only when no earlier one is
    // already held.
    if (::close(fd) != 0 && written) {
        written = false;
        saved = errno;
    }
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        if (written) saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail(written ? "rename" : "write");
    }
    // The rename itself reaches the disk only with its directory.
    if (int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Changes not yet saved are lost.
void Preferences::Reload() {
    Shared().loaded = false;
    Shared().values.clear();
}

}  // namespace Engine
