/*
 * Sets up tests that run the account client against a scripted server on the local machine. Each
 * test gets a new world, a data directory and a save store; Script decides how the server answers,
 * while SeenCount and NextSeen show what the client sent.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <mutex>

#include "account/kestrane/VelkariApi.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/saving/SaveManager.h"
#include "support/LoopbackServer.h"
#include "support/NetworkFrames.h"

/// A world with a local save store, a scripted account server and helpers to run frames.
struct AccountTest : ::testing::Test, NetworkFrames {
    static constexpr const char* Token = "tok-5f3a9c";
    static constexpr const char* GameId = "0123456789abcdef01234567";

    // The process id keeps test programs running at the same time apart; tests within one process
    // reuse the path, so TearDown empties it.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("account-" + std::to_string(getpid()));
    std::mutex scriptMutex;
    std::function<Reply(const ReceivedRequest&)> script = [](const ReceivedRequest&) {
        return Reply{200, "{}"};
    };
    // Declared after the mutex and the script it uses, so it is destroyed before them. The lock is
    // held while the script runs, so a script must not call Script itself.
    LoopbackServer server{[this](const ReceivedRequest& request) {
        std::lock_guard lock(scriptMutex);
        return script(request);
    }};

    void SetUp() override {
        Engine::World::Shutdown();
        Engine::World::Get().LoadSceneNow("Test");
        // Set before the preferences are reloaded and the save store is created, so that both
        // start with the test directory in place.
        setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
        // No keyring here: the protected store refuses, as on a machine without one.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("XDG_RUNTIME_DIR");
        Engine::Preferences::Reload();
        Engine::Settings::Set("account_server_url", {server.Url()});
        Engine::World::Get().CreateObject("store").AddComponent<Saving::SaveManager>();
    }
    void TearDown() override {
        server.Release();
        Engine::World::Shutdown();
        std::filesystem::remove_all(data);
    }

    void Script(std::function<Reply(const ReceivedRequest&)> next) {
        std::lock_guard lock(scriptMutex);
        script = std::move(next);
    }
    static Kestrane::VelkariApi& NewApi() {
        return Engine::World::Get().CreateObject("api").AddComponent<Kestrane::VelkariApi>();
    }
    // Depends on the SaveManager that SetUp adds.
    static Saving::SettingsSaveData& Settings() { return *Saving::SaveManager::SettingsSave(); }

    size_t SeenCount() { return server.Received().size(); }
    /// Waits for the next request after the first `before` ones and returns it.
    ReceivedRequest NextSeen(size_t before) {
        EXPECT_TRUE(RunUntil([&] { return SeenCount() > before; }));
        // EXPECT_TRUE does not stop the test, so after a timeout the size check avoids reading
        // past the end and an empty request is returned. Take SeenCount before the action: with 2
        // seen, NextSeen(2) returns the third.
        auto seen = server.Received();
        return seen.size() > before ? seen[before] : ReceivedRequest{};
    }

    static std::string SessionReply(const std::string& id = "u1", const std::string& token = Token) {
        return R"({"user":{"_id":")" + id + R"(","userName":"mira","email":"m@x.io"},"token":")" + token +
               R"("})";
    }
    /// Signs in as u1 through a scripted accepting server.
    Kestrane::VelkariApi& SignedIn() {
        Script([](const ReceivedRequest& request) {
            return request.path == "/auth/login" ? Reply{200, SessionReply()} : Reply{200, "{}"};
        });
        auto& api = NewApi();
        api.StartLogin("mira", "pw", false);
        // Login finishes over later frames, so they are run until the client reports it.
        EXPECT_TRUE(RunUntil([&] { return api.IsLoggedIn(); }));
        return api;
    }
};
