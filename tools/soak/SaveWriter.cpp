// A stand-in player's device for the kill soak: `save-writer write` rewrites the preferences and
// the local save file as fast as it can, each time with a higher generation in every value;
// `save-writer check [MIN]` reads them back and says which generation is stored, or fails if the
// file is torn, mixed from two generations, older than MIN, or was set aside as unreadable.
// Both take the data directory from MORVANTHEL_DATA_DIR.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/data/Json.h"
#include "engine/host/Preferences.h"
#include "foundation/FoundationTypes.h"
#include "foundation/saving/SaveManager.h"
#include "foundation/saving/SaveRecords.h"

namespace {

/// Enough text that a write takes a while and a kill can land inside it.
constexpr int PaddingRepeats = 4000;

Saving::SaveFile Generation(int n) {
    Saving::SaveFile file;
    file.SettingsSaveData.emplace();
    file.SettingsSaveData->_playerName = fmt::format("player-{}", n);
    file.SettingsSaveData->_playerPos = {float(n), float(-n), 0.5f};
    file.AvatarData.emplace();
    file.AvatarData->_bodyID = n;
    file.AvatarData->_toolID.assign(PaddingRepeats / 8, n);
    return file;
}

std::string Padding(int n) {
    std::string text;
    for (int i = 0; i < PaddingRepeats; ++i) text += fmt::format("{},", n);
    return text;
}

int Write() {
    for (int n = Engine::Preferences::GetInt("generation") + 1;; ++n) {
        Engine::Preferences::SetInt("generation", n);
        Engine::Preferences::SetFloat("volume", float(n % 100) / 100.0f);
        Engine::Preferences::SetString("padding", Padding(n));
        Engine::Preferences::SetString(Saving::SaveManager::PreferenceKey, Engine::ToJson(Generation(n)));
        if (!Engine::Preferences::Save()) return 1;
    }
}

int Check(int least) {
    auto dir = Engine::Preferences::DataDirectory();
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged") != std::string::npos) {
            fmt::print(stderr, "the preferences were set aside as unreadable: {}\n", entry.path().string());
            return 1;
        }
    int n = Engine::Preferences::GetInt("generation", -1);
    if (n < 0) {
        if (least > 0) fmt::print(stderr, "no generation stored, though {} was\n", least);
        return least > 0 ? 1 : 0;
    }
    Saving::SaveFile read;
    auto error = Engine::FromJson(Engine::Preferences::GetString(Saving::SaveManager::PreferenceKey), read);
    bool whole = !error && Engine::ToJson(read) == Engine::ToJson(Generation(n)) &&
                 Engine::Preferences::GetString("padding") == Padding(n) &&
                 Engine::Preferences::GetFloat("volume", -1) == float(n % 100) / 100.0f;
    if (!whole || n < least) {
        fmt::print(stderr, "generation {} is {}\n", n, whole ? "older than the last one seen" : "not whole");
        return 1;
    }
    fmt::print("{}\n", n);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterFoundationTypes();
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write") return Write();
    if (mode == "check") return Check(argc > 2 ? std::atoi(argv[2]) : 0);
    fmt::print(stderr, "usage: save-writer write | check [MIN]\n");
    return 2;
}
