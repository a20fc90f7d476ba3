#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace Engine {

/// Buttons and axes in the standard gamepad layout.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// A connected gamepad. Gamepads come and go at any time; the current one is the last used (or
/// the last connected). A pointer to one is good until it is disconnected: keep its Id instead.
class Gamepad {
public:
    static Gamepad* Current();
    static Gamepad* Find(int id);
    static std::vector<Gamepad*> All();
    /// Raised with the gamepad's id when one is connected or disconnected.
    static Event<int>& Connected();
    static Event<int>& Disconnected();

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    bool IsButtonDown(GamepadButton button) const { return _buttons[size_t(button)]; }
    /// Sticks -1..1 with y up; triggers 0..1.
    float Axis(GamepadAxis axis) const { return _axes[size_t(axis)]; }
    glm::vec2 LeftStick() const { return {Axis(GamepadAxis::LeftX), Axis(GamepadAxis::LeftY)}; }
    glm::vec2 RightStick() const { return {Axis(GamepadAxis::RightX), Axis(GamepadAxis::RightY)}; }

    /// Low- and high-frequency motor speeds, 0..1; they hold until changed.
    void SetMotorSpeeds(float low, float high);
    glm::vec2 MotorSpeeds() const { return _speeds; }
    void PauseHaptics();
    void ResumeHaptics();
    void ResetHaptics();
    bool HapticsPaused() const { return _paused; }

    explicit Gamepad(int id, void* device, std::string name);
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

private:
    friend struct InputState;
    void SendMotors(bool refresh = false);

    int _id;
    void* _device;  ///< The platform's controller handle.
    std::string _name;
    std::array<bool, size_t(GamepadButton::Count)> _buttons{};
    std::array<bool, size_t(GamepadButton::Count)> _pressedSinceUpdate{};
    std::array<bool, size_t(GamepadButton::Count)> _tapped{};
    std::array<float, size_t(GamepadAxis::Count)> _axes{};
    glm::vec2 _speeds{0};
    glm::vec2 _sent{0};
    uint32_t _sentAt = 0;
    bool _paused = false;
};

}  // namespace Engine
