/*
 * Runs a cartridge game for real, with silent audio and made-up key presses, so that a test can
 * play it step by step. SetUp builds the bench, Load puts a game on it, and the helpers then press
 * keys and advance the app. Time moves only when a helper steps the app, so nothing happens
 * between two calls. The fixed clock and the fixed random seed keep one run like the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/host/App.h"
#include "engine/host/Synthetic.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "halvo/kit/KitConsole.h"
#include "halvo/kit/KitTypes.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/StandaloneConsole.h"

namespace KitTesting {

/// A cartridge game on the test bench, in an offscreen window the size of the handheld's screen
/// times four, driven by the console's keys. Pictures go to $MORVANTHEL_PLAYTEST_OUT when set.
struct BenchFixture : ::testing::Test {
    // Four times 240 by 180.
    static constexpr glm::ivec2 Screen{960, 720};

    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        Halvo::RegisterKitTypes();
        Engine::World::Shutdown();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        Engine::Layers::LoadFromContent();
        Core::PauseManager::ResetPause();
        Engine::Random::InjectSeed(11);
        // If the window cannot be opened, SetUp stops here and the test body is skipped, but
        // TearDown still runs, without the audio and input having been set up.
        ASSERT_TRUE(Engine::App::Get().Open({"bench", Screen, false, false}));
        Engine::App::Get().SetFixedClock(true);
        Engine::Audio::OpenSilent();
        Engine::Input::Attach();
        Engine::World::Get().LoadSceneNow("Bench");
        Engine::Content::Instantiate("cartridges/bench");
    }
    void TearDown() override {
        // The world goes first, while the assets, the audio and the window that its objects may
        // use are still there.
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
        Engine::Assets::Clear();
        Engine::Audio::Close();
        Engine::App::Get().Close();
        Core::PauseManager::ResetPause();
    }

    // The game's root object must carry the LevelLoader itself. The two frames let the new objects
    // start before the test touches them.
    Halvo::LevelLoader& Load(std::string_view game) {
        Engine::Object& root = Engine::Content::Instantiate(game);
        Frames(2);
        return *root.GetComponent<Halvo::LevelLoader>();
    }
    // Valid only while the bench's console is the current one.
    static Halvo::StandaloneConsole& Console() {
        return *dynamic_cast<Halvo::StandaloneConsole*>(Halvo::KitConsole::Current());
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::App::Get().Step(false);
    }
    // Takes frames + 1 steps in all, three by default: the key is down for the given number and
    // the last step lets the game see it released.
    static void Press(const char* key, int frames = 2) {
        Engine::Synthetic::Key(key, true);
        Frames(frames);
        Engine::Synthetic::Key(key, false);
        Frames(1);
    }
    // The key stays as it was set, so a hold with true needs a later one with false.
    static void Hold(const char* key, bool down) {
        Engine::Synthetic::Key(key, down);
        Frames(1);
    }
    /// Waits up to a limit of frames for a condition.
    template <class F>
    static bool Until(F condition, int limit = 300) {
        // The condition is asked before each frame, so one that holds already costs no time, and a
        // last time after the final frame.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    static void Picture(const std::string& name) {
        const char* out = std::getenv("MORVANTHEL_PLAYTEST_OUT");
        // Stepped before the early return, so a test passes through the same frames whether or not
        // pictures are wanted.
        Engine::App::Get().Step(true);
        if (!out || !*out) return;
        std::filesystem::create_directories(out);
        Engine::Renderer::Get().SaveScreenshot((std::filesystem::path(out) / (name + ".png")).string());
    }
};

}  // namespace KitTesting
