#pragma once
// Engine-internal: the device state that window-system events build and controls read.
#include <SDL.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"

namespace Engine {

/// A key or button kept from events, so that a press and release within one frame still counts.
struct ButtonState {
    bool down = false;
    bool pressedSinceUpdate = false;
    bool tapped = false;  ///< Pressed and released since the last input phase.
    void Press() {
        if (!down) pressedSinceUpdate = true;
        down = true;
    }
    void Release() {
        if (down && pressedSinceUpdate) tapped = true;
        down = false;
    }
    void EndFrame() { pressedSinceUpdate = tapped = false; }
};

struct OnScreenValue {
    glm::vec2 value{0};
    bool down = false;
    bool tapped = false;
};

/// A control's reading: its value, how far it is actuated, and a tap since the last frame.
struct ControlValue {
    glm::vec2 value{0};
    float magnitude = 0;
    bool tapped = false;
};

struct InputState {
    static InputState& Get();

    void Feed(const SDL_Event& event);
    ControlValue Read(const ControlPath& path) const;
    void EndFrame();
    void UseDevice(InputDevice device) { lastDevice = device; }
    void AddGamepad(int deviceIndex);
    void RemoveGamepad(int instanceId);
    void GamepadButtonEvent(const SDL_ControllerButtonEvent& e);
    void GamepadAxisEvent(const SDL_ControllerAxisEvent& e);
    void FingerEvent(const SDL_TouchFingerEvent& e);
    glm::vec2 ToScreen(float x, float y) const;  ///< Window pixels (y down) to y-up pixels.
    void CloseAll();

    std::unordered_map<int, ButtonState> keys;  ///< By scancode.
    std::array<ButtonState, 8> mouseButtons{};
    glm::vec2 mousePosition{0}, mouseDelta{0}, scroll{0};
    std::vector<TouchPoint> touches;
    std::vector<std::pair<int64_t, int64_t>> claimedTouches;
    std::map<std::string, OnScreenValue, std::less<>> onScreen;
    std::vector<std::unique_ptr<Gamepad>> gamepads;
    int currentGamepad = -1;  ///< Instance id, or -1.
    InputDevice lastDevice = InputDevice::None;
    InputDevice reportedDevice = InputDevice::None;
    glm::vec2 screenSize{1280, 720};
    bool hapticsPaused = false;
    uint64_t updates = 0;
    std::vector<std::weak_ptr<InputActionAsset>> assets;
    Event<InputDevice> deviceChanged;
    Event<bool> focusChanged;
    Event<> controlsPhase;
    Event<int> connected, disconnected;
    std::weak_ptr<int> phaseToken, hookToken;
};

}  // namespace Engine
