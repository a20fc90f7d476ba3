#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/input/Gamepad.h"

namespace Engine {

/// A gamepad made in software for scripted play: it is attached as a real device, so its input
/// arrives through the same events as a player's. Values set here reach the game at the next
/// event pump. The motor speeds that the game asks for are recorded.
class VirtualGamepad {
public:
    explicit VirtualGamepad(std::string name = "Virtual Gamepad");
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    /// Plugs it in; false (with the reason logged) when the platform refuses.
    bool Attach();
    /// Unplugs it; harmless when not attached.
    void Detach();
    bool Attached() const;
    /// Its id as a Gamepad once the connection has been seen, else -1.
    int Id() const;

    void SetButton(GamepadButton button, bool down);
    /// Sticks -1..1 with y up; triggers 0..1.
    void SetAxis(GamepadAxis axis, float value);
    void SetStick(int stick, glm::vec2 value);

    /// The latest motor speeds asked of it (0..1) and how many times they were set.
    glm::vec2 Rumble() const;
    int RumbleCount() const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace Engine
