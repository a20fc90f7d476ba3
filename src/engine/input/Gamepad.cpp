/*
 * Looks gamepads up in the shared InputState and drives their rumble motors. The public haptics
 * methods change the wanted speeds or the pause flag, then call SendMotors, which compares the
 * result with what was last sent and talks to the device when needed. InputState owns the pads,
 * fills their buttons and axes, and calls SendMotors with refresh at the end of each update to
 * keep a rumble alive.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/InputState.h"

namespace Engine {

namespace {

constexpr float MotorRange = 65535.0f;
/// The platform stops a rumble after its duration: ask for this long and renew it sooner.
constexpr uint32_t MotorHoldMs = 2000;
constexpr uint32_t MotorRenewMs = 1000;

// InputState indexes the button and axis arrays with SDL's own numbers, so the two orders must
// agree.
static_assert(int(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(int(GamepadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

}  // namespace

Gamepad::Gamepad(int id, void* device, std::string name) : _id(id), _device(device), _name(std::move(name)) {}

Gamepad::~Gamepad() {
    auto* controller = static_cast<SDL_GameController*>(_device);
    if (_sent != glm::vec2(0) && SDL_GameControllerGetAttached(controller))
        SDL_GameControllerRumble(controller, 0, 0, 0);
    SDL_GameControllerClose(controller);
}

Gamepad* Gamepad::Current() { return Find(InputState::Get().currentGamepad); }

Gamepad* Gamepad::Find(int id) {
    for (auto& pad : InputState::Get().gamepads)
        if (pad->_id == id) return pad.get();
    return nullptr;
}

std::vector<Gamepad*> Gamepad::All() {
    std::vector<Gamepad*> all;
    for (auto& pad : InputState::Get().gamepads) all.push_back(pad.get());
    return all;
}

Event<int>& Gamepad::Connected() { return InputState::Get().connected; }
Event<int>& Gamepad::Disconnected() { return InputState::Get().disconnected; }

void Gamepad::SetMotorSpeeds(float low, float high) {
    _speeds = {glm::clamp(low, 0.0f, 1.0f), glm::clamp(high, 0.0f, 1.0f)};
    SendMotors();
}

void Gamepad::PauseHaptics() {
    // The speeds are kept, so ResumeHaptics can bring the same rumble back.
    _paused = true;
    SendMotors();
}

void Gamepad::ResumeHaptics() {
    _paused = false;
    SendMotors();
}

void Gamepad::ResetHaptics() {
    _paused = false;
    _speeds = glm::vec2(0);
    SendMotors();
}

void Gamepad::SendMotors(bool refresh) {
    glm::vec2 target = _paused ? glm::vec2(0) : _speeds;
    uint32_t now = SDL_GetTicks();
    // Unsigned subtraction stays right when the tick counter wraps. A steady 0.5 is sent once as
    // 32767 and again after about 1000 ms, before the 2000 ms hold runs out.
    bool renew = refresh && target != glm::vec2(0) && now - _sentAt >= MotorRenewMs;
    if (target == _sent && !renew) return;
    _sent = target;
    _sentAt = now;
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(_device), Uint16(target.x * MotorRange),
                             Uint16(target.y * MotorRange), target == glm::vec2(0) ? 0 : MotorHoldMs);
}

}  // namespace Engine
