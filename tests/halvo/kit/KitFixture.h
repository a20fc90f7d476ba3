/*
 * Lets kit components run without a window, input devices or finished levels. A test sets the
 * console's fields or raises its events, fills component fields by key, steps whole frames and
 * reads the result. The fixture makes its console the current one before it creates the loader,
 * and collects log messages for Logged to search.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "halvo/kit/HalvoActor.h"
#include "halvo/kit/KitConsole.h"
#include "halvo/kit/KitTypes.h"
#include "halvo/kit/LevelLoader.h"
#include "support/Lines.h"

namespace KitTesting {

/// A console whose menu, stick and buttons a test sets by hand.
class TestConsole : public Engine::Component, public Halvo::KitConsole {
public:
    bool HomeMenuOpen() const override { return menuOpen; }
    Engine::Event<bool>& JumpInput() override { return jump; }
    Engine::Event<bool>& RunInput() override { return run; }
    glm::vec2 Movement() const override { return stick; }
    // Counts the calls and drops both values, so a test can tell that a rumble happened but not
    // how strong it was.
    void Rumble(float, float) override { ++rumbles; }
    // Camera, screen effect and default profile are all null here, so kit code run on this console
    // has to manage without them.
    Engine::Camera* GameCamera() const override { return nullptr; }
    Engine::Vignette* ScreenEffect() const override { return nullptr; }
    std::shared_ptr<Halvo::PostProcessProfile> DefaultProfile() const override { return nullptr; }
    std::string CartridgeVersion() const override { return "1.2"; }

    bool menuOpen = false;
    glm::vec2 stick{0};
    int rumbles = 0;
    Engine::Event<bool> jump, run;
};

/// Writes a described field of a component by its content key.
template <class V, class Owner>
void SetField(Owner& owner, std::string_view key, V value) {
    // V must be exactly the field's declared type, because the address comes back untyped and is
    // simply cast. That is why callers write Engine::Ref<Halvo::UI>(ui) and do not pass ui itself.
    const Engine::FieldInfo* field = Engine::TypeRegistry::Of<Owner>().FindField(key);
    ASSERT_NE(field, nullptr) << key;
    *static_cast<V*>(field->Address(static_cast<void*>(&owner))) = value;
}

/// A world without a window, a test console and a loader with no levels yet.
struct KitFixture : ::testing::Test {
    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        Halvo::RegisterKitTypes();
        // Drops any world left by an earlier test before a new one is built.
        Engine::World::Shutdown();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        Engine::Layers::LoadFromContent();
        Core::PauseManager::ResetPause();
        // A fixed seed makes the random draws the same on each run.
        Engine::Random::InjectSeed(3);
        Engine::World::Get().LoadSceneNow("Kit");
        console = &Engine::World::Get().CreateObject("Console").AddComponent<TestConsole>();
        Halvo::KitConsole::SetCurrent(*console);
        loader = &Engine::World::Get().CreateObject("Game").AddComponent<Halvo::LevelLoader>();
        // The listener holds this fixture's address, so it has to be removed before the fixture
        // goes.
        logListener =
            Engine::Log::AddListener([this](const Engine::LogEntry& entry) { log.push_back(entry.message); });
    }
    void TearDown() override {
        // Removed first, so that messages from the shutdown below are not added to the log.
        Engine::Log::RemoveListener(logListener);
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
        Halvo::KitConsole::ClearCurrent();
        Core::PauseManager::ResetPause();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
    // By default the actor can be killed, has no iframes and is not hostile, so a plain test only
    // names its hit points.
    static std::shared_ptr<Halvo::HalvoActorData> Data(int hp, bool killable = true, bool iframes = false,
                                                       bool hostile = false) {
        auto data = std::make_shared<Halvo::HalvoActorData>();
        data->_hp = hp;
        data->_isKillable = killable;
        data->_useIframes = iframes;
        data->_isHostile = hostile;
        return data;
    }
    template <class T = Halvo::HalvoActor>
    T& Actor(glm::vec2 at = {0, 5}) {
        Engine::Object& object = Engine::World::Get().CreateObject("Actor");
        // Placed before the component is added, so that the component finds its object in position
        // from the start.
        object.SetPosition({at, 0});
        return object.AddComponent<T>();
    }
    bool Logged(std::string_view text) const { return AnyLineHolds(log, text); }

    TestConsole* console = nullptr;
    Halvo::LevelLoader* loader = nullptr;
    std::vector<std::string> log;
    int logListener = 0;
};

}  // namespace KitTesting
