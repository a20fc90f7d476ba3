#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/scene/Event.h"

namespace Engine {

class InputActionAsset;

/// One finger on the screen, in pixels from the lower-left corner. Fingers are told apart by
/// touch device and finger id together.
struct TouchPoint {
    int64_t touchId = 0;
    int64_t fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 startPosition{0};
    bool began = false;  ///< Went down since the last input phase.
    bool ended = false;  ///< Lifted since the last input phase; gone after it.
};

enum class MouseButton { Left = 1, Middle = 2, Right = 3, Back = 4, Forward = 5 };

/// The input system: device state kept from window-system events, the device in use, the
/// on-screen controls' values, gamepad haptics, and the once-per-frame update of actions.
class Input {
public:
    /// Joins the world's input phase and the platform's events, and opens the gamepad subsystem.
    /// Safe to call again; needed again after the world is shut down. Enabling an action does it.
    static void Attach();
    /// Hands pending window-system events to the event hooks, this system's among them; for
    /// programs that run frames without the app's loop.
    static void PumpEvents();
    /// The input phase: on-screen controls, device change, then every enabled action.
    static void Update();
    /// Forgets all device state, gamepads included (tests and shutdown).
    static void Reset();
    /// Counts input phases; actions compare it for "this frame".
    static uint64_t UpdateCount();

    /// The kind of device that gave the latest input (None before any).
    static InputDevice LastDevice();
    /// Starts on a device before any input, e.g. touch on a phone.
    static void SetLastDevice(InputDevice device);
    /// Raised in the input phase, before actions update, when the device in use changed.
    static Event<InputDevice>& DeviceChanged();
    /// Raised with false when the window loses the keyboard focus and true when it gets it back.
    static Event<bool>& FocusChanged();

    /// The drawable size that positions are measured in: the window's while it is open, else
    /// the size set here (programs and tests without a window).
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 size);

    static glm::vec2 MousePosition();
    static bool IsMouseButtonDown(MouseButton button);
    static const std::vector<TouchPoint>& Touches();

    /// Raised first in the input phase: on-screen controls read the fingers here.
    static Event<>& ControlsPhase();
    /// The value of a named on-screen control, read by "onscreen/<name>" bindings.
    static void SetOnScreenControl(const std::string& name, glm::vec2 value, bool down, bool tapped = false);
    static void ClearOnScreenControl(const std::string& name);
    /// Marks a finger as followed by one on-screen control; false when another has it already.
    static bool ClaimTouch(int64_t touchId, int64_t fingerId);
    static void ReleaseTouch(int64_t touchId, int64_t fingerId);

    /// Haptics of every gamepad: pause silences the motors and keeps their speeds; resume
    /// restores them; reset sets every speed to zero and resumes.
    static void PauseHaptics();
    static void ResumeHaptics();
    static void ResetHaptics();

    /// Lets the asset's enabled actions update each frame (called when an action is enabled).
    static void Track(const std::shared_ptr<InputActionAsset>& asset);
};

}  // namespace Engine
