/*
 * Runs the game's own scenes with audience play and a local chat server, so that tests can speak
 * as chatters and look at the result. SetUp points the chat settings at the server, starts
 * listening to the log and loads the menu; StartRun then sets the session's flags, loads the run
 * and looks up its TwitchManager. Say hands a command straight to that manager, while tests of the
 * connection itself go through the server. TearDown fails any test that logged an exception or let
 * the chat token into the log.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/net/ChatServer.h"
#include "engine/net/TwitchChatClient.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/audience/InvaderNotification.h"
#include "game/audience/InvaderPanel.h"
#include "game/audience/TwitchManager.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/session/GameManager.h"

namespace AudienceTesting {

using namespace Morvanthel;

// A made-up value, distinctive enough that finding it in the log can only mean the token was
// written there.
inline const std::string Token = "abcdefghij0123456789klmnopqrst";

/// The shipped run scene with audience play on, its chat pointed at a server of the test's own.
struct AudienceTest : ::testing::Test {
    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterGameTypes();
        Engine::World::Shutdown();
        Engine::Layers::LoadFromContent();
        Engine::Time::Reset();
        Engine::Random::Gameplay().Seed(7);
        Core::PauseManager::ResetPause();
        Engine::Settings::Set("twitch_chat_host", {"127.0.0.1"});
        // The server is a member and so exists before SetUp, which makes its port known here.
        // These settings must be in place before a run connects.
        Engine::Settings::Set("twitch_chat_port", {std::to_string(server.Port())});
        Engine::Settings::Set("twitch_chat_tls", {"false"});
        Engine::Settings::Set("twitch_chat_token", {Token});
        auto& world = Engine::World::Get();
        world.SetBuildScenes({"Menu", "Hub", "Run"});
        Engine::Content::InstallSceneLoader();
        // Added before the first scene loads, so that its messages are heard too. The callback
        // holds this fixture and must be removed before the fixture goes.
        _listener = Engine::Log::AddListener([this](const Engine::LogEntry& entry) {
            if (entry.level == Engine::LogLevel::Exception) exceptions.push_back(entry.message);
            log += entry.message + "\n";
        });
        world.LoadSceneNow("Menu");
    }
    void TearDown() override {
        Engine::Log::RemoveListener(_listener);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(exceptions.empty()) << exceptions.front();
        EXPECT_EQ(log.find(Token), std::string::npos) << "the chat token reached the log";
        Engine::World::Shutdown();
        Core::PauseManager::ResetPause();
    }

    /// Starts a run with audience play on or off.
    void StartRun(bool audience, bool swarm = false) {
        GameManager* game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
        // Set before the scene loads, because the run decides at its start whether audience play
        // is on.
        game->UseTwitch = audience;
        game->TwitchSwarm = swarm;
        game->TwitchChannel = "Streamer";
        Engine::World::Get().LoadSceneNow("Run");
        // Gives the manager time to start, or to remove its object when audience play is off;
        // manager then stays null.
        Frames(2);
        manager = nullptr;
        Engine::World::Get().ForEachObject([&](Engine::Object& o) {
            if (auto* m = o.GetComponent<TwitchManager>()) manager = m;
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
    /// Runs a chat command as if it came from the chat.
    void Say(const std::string& user, const std::string& word, std::vector<std::string> parameters = {}) {
        // Stops Say but not the test, so a test that uses manager itself should check it first.
        ASSERT_NE(manager, nullptr);
        // Takes the bare word, such as "vote", without the exclamation mark typed in chat.
        manager->CheckCommand(Engine::ChatCommand{word, std::move(parameters), user});
    }
    static InvaderPanel* Panel() { return InvaderPanel::OfRun(); }
    /// The texts of the notices on screen, oldest first.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        Engine::World::Get().ForEachObject([&](Engine::Object& o) {
            // Notices that are switched off are left out, so the result is what a player can see.
            if (o.GetComponent<InvaderNotification>() && o.ActiveInHierarchy())
                if (auto* label = o.GetComponentInChildren<Engine::Label>()) texts.push_back(label->Text());
        });
        return texts;
    }
    static bool Noticed(const std::string& text) {
        // Compares whole texts, so names and punctuation must match exactly.
        for (auto& notice : Notices())
            if (notice == text) return true;
        return false;
    }
    // Valid only while a run is loaded, after StartRun.
    Player& Avatar() const { return *RoundManager::Instance()->Player(); }

    // Lives as long as the fixture, so it is still there when TearDown shuts down the world and
    // its chat connection.
    ChatServer server;
    // Points into the run scene and is stale once another scene has been loaded.
    TwitchManager* manager = nullptr;
    std::vector<std::string> exceptions;
    std::string log;
    int _listener = 0;
};

}  // namespace AudienceTesting
