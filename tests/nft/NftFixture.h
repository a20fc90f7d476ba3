/*
 * Gives the NFT tests a fresh world, a private data folder, a loopback server whose replies a test
 * can script, and a record of log messages. A test calls Script to choose the replies, points
 * settings at the server through At, and then reads back requests with Seen and messages with
 * Logged. SetUp and TearDown bracket this state, so a derived fixture calls both and does its own
 * setup after the base's.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/saving/SaveManager.h"
#include "support/Lines.h"
#include "support/LoopbackServer.h"
#include "support/NetworkFrames.h"

// A 2x2 picture: a red row over a green one.
inline const std::string Picture(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06"
    "\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c"
    "\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

/// A world with a local save store, a scripted server for every NFT service, and the log lines.
struct NftTest : ::testing::Test, NetworkFrames {
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("nft-" + std::to_string(getpid()));
    std::mutex scriptMutex;
    std::function<Reply(const ReceivedRequest&)> script = [](const ReceivedRequest&) {
        return Reply{200, "{}"};
    };
    // Declared after the mutex and the script, so it is built after them and destroyed before
    // them; its handler uses both.
    LoopbackServer server{[this](const ReceivedRequest& request) {
        std::lock_guard lock(scriptMutex);
        return script(request);
    }};
    std::vector<std::string> lines;
    int listener = 0;

    void SetUp() override {
        Engine::World::Shutdown();
        Engine::World::Get().LoadSceneNow("Test");
        setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
        // Preferences are reloaded after the variable is set, so that they come from this test's
        // folder.
        Engine::Preferences::Reload();
        Engine::World::Get().CreateObject("store").AddComponent<Saving::SaveManager>();
        listener = Engine::Log::AddListener(
            [this](const Engine::LogEntry& entry) { lines.push_back(entry.message); });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(listener);
        // The server is released while the world still stands, and the folder goes last, when
        // nothing in the world can still write to it.
        server.Release();
        Engine::World::Shutdown();
        std::filesystem::remove_all(data);
    }

    void Script(std::function<Reply(const ReceivedRequest&)> next) {
        std::lock_guard lock(scriptMutex);
        script = std::move(next);
    }
    /// The server's URL with a path of its own, so that requests show which setting they used.
    std::string At(const std::string& path) { return server.Url() + path; }
    // Replaces the saved user as a whole; chains not named get an empty wallet. It needs the
    // SaveManager that SetUp creates.
    void SignIn(const std::string& wax, const std::string& eth = "", const std::string& tez = "") {
        auto& user = Saving::SaveManager::SettingsSave()->_user.emplace();
        user.waxWallet = wax;
        user.ethWallet = eth;
        user.tezWallet = tez;
    }

    std::vector<ReceivedRequest> Seen() { return server.Received(); }
    bool Logged(const std::string& text) const { return AnyLineHolds(lines, text); }
    int CountLogged(const std::string& text) const {
        int count = 0;
        // Adds one per matching line, however often the text occurs in it.
        for (auto& line : lines) count += line.find(text) != std::string::npos;
        return count;
    }
};
