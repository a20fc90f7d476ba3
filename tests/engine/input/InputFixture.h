/*
 * Gives each input test a clean world and input system, helpers that imitate keys and fingers, and
 * a journal of the phases an action raises. The helpers only queue SDL events; nothing reacts to
 * them until Frame runs.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputTypes.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

/// Sets a component's designer fields as content would (they name no references or assets).
template <class T>
void SetFields(T& target, const Engine::Node& fields) {
    // Reading fields requires a context for references and assets. This one answers with an empty
    // handle and a null pointer.
    struct Plain : Engine::ReadContext {
        Engine::Handle ResolveReference(const Engine::Node&, const std::type_info&) override { return {}; }
        std::shared_ptr<void> LoadAsset(const Engine::Node&, const std::type_info&) override {
            return nullptr;
        }
    } context;
    Engine::TypeRegistry::Of<T>().Read(&target, fields, context);
}

/// A world with a fresh input system; raw input is pushed as window-system events.
struct InputFixture : ::testing::Test {
    // Width and height differ, so a mix-up of the two axes changes the results.
    static constexpr glm::vec2 Screen{1000, 500};

    void SetUp() override {
        Engine::World::Shutdown();
        Engine::RegisterInputTypes();
        Engine::Input::Reset();
        Engine::Input::Attach();
        Engine::Input::PumpEvents();  // Drop whatever an earlier test left queued.
        // The events just drained may have left state behind, such as a key held down, so input is
        // reset a second time.
        Engine::Input::Reset();
        Engine::Input::SetScreenSize(Screen);
        Engine::World::Get().LoadSceneNow("Test");
    }
    void TearDown() override {
        Engine::World::Shutdown();
        Engine::Input::Reset();
    }

    static void Frame() {
        // Pumping comes before the world's step, so events pushed beforehand act in this same
        // frame.
        Engine::Input::PumpEvents();
        Engine::World::Get().Frame();
    }
    // SDL copies the event into its queue, so callers may change and push the same one again.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void Key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.scancode = code;
        Push(e);
    }
    /// A finger at pixels from the lower-left corner.
    static void Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, glm::vec2 pixels) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = pixels.x / Screen.x;
        // SDL gives finger positions as fractions from the top left, so y is turned over: pixel
        // (250, 100) becomes (0.25, 0.8).
        e.tfinger.y = 1 - pixels.y / Screen.y;
        Push(e);
    }

    /// Records every phase an action raises, as "s", "p" and "c".
    struct Journal {
        std::vector<std::string> lines;
        std::vector<glm::vec2> values;
        // The handlers point at this very journal, so a copy of it would receive nothing.
        void Watch(Engine::InputAction& action) {
            action.Started().Add([this](const Engine::InputActionContext& c) { Note("s", c); });
            action.Performed().Add([this](const Engine::InputActionContext& c) { Note("p", c); });
            action.Cancelled().Add([this](const Engine::InputActionContext& c) { Note("c", c); });
        }
        void Note(const char* phase, const Engine::InputActionContext& c) {
            lines.push_back(phase);
            // Lines and values grow and are cleared together, so entry n of one belongs to entry n
            // of the other.
            values.push_back(c.ReadValue<glm::vec2>());
        }
        // Taking also clears, so each call returns just the phases since the one before; an empty
        // text means that nothing was raised.
        std::string Take() {
            std::string all;
            for (auto& line : lines) all += line;
            lines.clear();
            values.clear();
            return all;
        }
    };
};
