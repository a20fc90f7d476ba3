/*
 * Sets up a new world, event system and SDL event queue for each interface test, and clears them
 * afterwards. The Make helpers build canvases, rectangles and buttons in that world. The input
 * helpers fill in SDL events, push them and pump the queue, so the handlers have run by the time a
 * helper returns. World, EventSystem and Renderer are reached through static calls, so tests in
 * one process share them and must not run side by side.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/host/PlatformEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

/// A scene with a screen of a chosen size, SDL events delivered as the window would, and
/// short ways to build interface objects in code.
struct UiTest : ::testing::Test {
    glm::ivec2 screen{1280, 720};

    void SetUp() override {
        // Only the event queue is needed; no window is opened here.
        SDL_Init(SDL_INIT_EVENTS);
        // Clears whatever an earlier test without this fixture may have left behind.
        Engine::World::Shutdown();
        Engine::EventSystem::Reset();
        SetScreen(screen);
        Engine::World::Get().LoadSceneNow("Ui");
    }
    void TearDown() override {
        Engine::World::Shutdown();
        Engine::EventSystem::Reset();
        SDL_Quit();
    }
    void SetScreen(glm::ivec2 size) {
        // WindowPoint flips y with this copy, so resize through this method. Calling the renderer
        // directly would leave the copy stale and send clicks to the wrong height.
        screen = size;
        Engine::Renderer::Get().Resize(size);
    }

    // With the default reference and a 1920 x 1080 screen, canvas units equal pixels.
    Engine::Canvas& MakeCanvas(glm::vec2 reference = {1920, 1080}, float match = 0.5f) {
        auto& object = Engine::World::Get().CreateObject("Canvas");
        object.AddComponent<Engine::RectTransform>();
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution(reference);
        canvas.SetMatchWidthOrHeight(match);
        return canvas;
    }
    /// An object with a rectangle of `size` at `position` from the anchor point `anchor`.
    Engine::Object& MakeRect(Engine::Object& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size) {
        auto& object = Engine::World::Get().CreateObject(std::move(name), &parent);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        // With both anchors at one point the parent's size adds nothing, so the size delta is the
        // full size. The pivot is the same point: {0.5, 0.5} centres the rectangle on it, {0, 0}
        // puts its lower left corner there.
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return object;
    }
    Engine::Button& MakeButton(Engine::Object& parent, std::string name, glm::vec2 position,
                               glm::vec2 size = {200, 80}) {
        auto& object = MakeRect(parent, std::move(name), {0.5f, 0.5f}, position, size);
        // Gives the button a quad in the draw list, which tests can read.
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    /// Pushes events into SDL's queue and hands everything queued to the window's event hooks,
    /// as the window's loop does before a frame.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Engine::Platform::DispatchEvent(event);
    }
    static void PressKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        Push(e);
        // The same event is reused, so the release carries the same key and modifiers as the
        // press.
        e.type = SDL_KEYUP;
        Push(e);
        Pump();
    }
    // Sends one edge only; a full press takes a second call with down set to false.
    static void PadButton(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = button;
        Push(e);
        Pump();
    }
    static void PadAxis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        Push(e);
        Pump();
    }
    static void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // SDL's text buffer holds 32 bytes with the terminator, so longer text is cut. Send it in
        // several calls.
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        Push(e);
        Pump();
    }
    /// A left click at a window position (origin top-left, as the mouse reports).
    static void Click(int x, int y) {
        SDL_Event e{};
        // The pointer is moved first, so it is already over the widget when the press arrives.
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
        // SDL_Event is a union, so the motion fields would otherwise show through in the button
        // event.
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
        e.type = SDL_MOUSEBUTTONUP;
        Push(e);
        Pump();
    }
    // SDL gives finger positions as shares of the window, 0 to 1, not pixels. The type is one of
    // the SDL_FINGER events, and the fixed touch id puts all fingers on one device.
    static void Touch(SDL_FingerID finger, float x, float y, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
        Pump();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
    /// The window position (origin top-left) of a widget's centre.
    glm::ivec2 WindowPoint(const Engine::Component& widget) const {
        // Screen rectangles have y growing upwards, window positions downwards: on a screen 1080
        // high, a centre at y 940 becomes 140. The widget's object must have a RectTransform.
        glm::vec2 c = widget.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        return {int(c.x), int(float(screen.y) - c.y)};
    }
};
