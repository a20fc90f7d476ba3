#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "account/AccountTypes.h"
#include "engine/EngineTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "foundation/saving/SaveManager.h"
#include "halvo/HalvoTypes.h"
#include "halvo/core/CartridgeController.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/kit/KitTypes.h"
#include "support/Lines.h"

namespace ShellTesting {

/// Registers every type the handheld's content uses, with a fresh world, preferences in a
/// folder of their own and no file host (its address refuses at once).
struct ShellFixture : ::testing::Test {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("shell-" + std::to_string(getpid()));

    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            Engine::RegisterEngineTypes();
            RegisterFoundationTypes();
            RegisterAccountTypes();
            Halvo::RegisterHalvoTypes();
            Halvo::RegisterKitTypes();
            registered = true;
        }
        setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
        setenv("MORVANTHEL_FILE_HOST_URL", "http://127.0.0.1:9/files/", 1);
        setenv("MORVANTHEL_ACCOUNT_SERVER_URL", "http://127.0.0.1:9/account/", 1);
        Engine::Settings::Load();
        Engine::Preferences::Reload();
        Engine::World::Shutdown();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        Engine::Content::InstallSceneLoader();
        Engine::Layers::LoadFromContent();
        Core::PauseManager::ResetPause();
        listener =
            Engine::Log::AddListener([this](const Engine::LogEntry& entry) { log.push_back(entry.message); });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(listener);
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
        Core::PauseManager::ResetPause();
        Engine::Preferences::DeleteAll();
        std::filesystem::remove_all(data);
    }

    /// Drops the world and its scenes, as a new start of the program does.
    static void Restart() {
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
        Engine::Content::InstallSceneLoader();
        Core::PauseManager::ResetPause();
    }
    /// Loads the handheld's own scene: the shell boots from its content.
    Halvo::HalvoController& Boot() {
        Engine::World::Get().LoadSceneNow("Halvo");
        Frames(1);
        auto* shell = Halvo::HalvoController::Instance.Get();
        EXPECT_NE(shell, nullptr);
        return *shell;
    }
    /// Past the boot animation (about three and a half seconds).
    static void PastIntro() { Frames(240); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
    /// Signs the local record in (the shell launches cartridges only then).
    static void SignInLocally() {
        if (auto* settings = Saving::SaveManager::SettingsSave()) {
            settings->_isLoggedIn = true;
            settings->_user = Saving::AccountData{};
            settings->_user->userName = "tamsin";
        }
    }
    bool Logged(std::string_view text) const { return AnyLineHolds(log, text); }

    std::vector<std::string> log;
    int listener = 0;
};

}  // namespace ShellTesting
