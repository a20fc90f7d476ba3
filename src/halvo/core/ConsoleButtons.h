#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// Moves the console model's buttons with the input hub's events: a button sinks to its down
/// position while held, the d-pad tilts towards the direction pushed.
class ConsoleButtons : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConsoleButtons>& type);
    static constexpr float DpadTilt = 5;  ///< Degrees per unit of the direction.

    void Jump(bool down);
    void Run(bool down);
    void Home(bool down);
    void Pause(bool down);
    void ShoulderL(bool down);
    void ShoulderR(bool down);
    void Dpad(glm::vec2 direction);
    /// Leaves the hub's events and joins them again (after the game's events were emptied).
    void Rejoin();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Join(bool on);

    Engine::Ref<Engine::Object> _jumpButton, _runButton, _dpadButton, _homeButton, _pauseButton,
        _leftShoulderButton, _rightShoulderButton;
    glm::vec3 _jumpUpPos{0}, _jumpDownPos{0}, _runUpPos{0}, _runDownPos{0}, _shoulderLUpPos{0},
        _shoulderLDownPos{0}, _shoulderRUpPos{0}, _shoulderRDownPos{0}, _homeUpPos{0}, _homeDownPos{0},
        _selectUpPos{0}, _selectDownPos{0};
};

/// A part of the console model that a finger or the mouse can press: it drives the on-screen
/// control of its name while held (the d-pad by where it is pressed).
class TouchButton : public Engine::Component {
public:
    static void Describe(Engine::Schema<TouchButton>& type);
    const std::string& Control() const { return _control; }
    bool Directional() const { return _directional; }

private:
    std::string _control;
    bool _directional = false;
};

/// Presses the console model's touch buttons with the mouse and with fingers, through rays from
/// the main perspective camera.
class ConsoleTouch : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConsoleTouch>&) {}

private:
    struct Press {
        int64_t pointer;
        std::string control;
    };
    void Update() override;
    void Begin(int64_t pointer, glm::vec2 pixel);
    void End(int64_t pointer);
    std::vector<Press> _presses;
    bool _mouseDown = false;
};

}  // namespace Halvo
