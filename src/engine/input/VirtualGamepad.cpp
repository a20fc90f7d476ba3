/*
 * Presents a software gamepad to SDL as a virtual joystick. Attach registers the device, opens it
 * and sets its triggers to rest; SetButton and SetAxis then write raw values to it and do nothing
 * while it is detached. Rumble requests come back through the OnRumble callback, which records
 * them in the shared State. Detach closes and unplugs the device, and the destructor calls it too.
 */
#include "engine/input/VirtualGamepad.h"

#include <SDL.h>

#include "engine/host/Log.h"
#include "engine/input/Input.h"

namespace Engine {

// SDL is given this object's address as user data for the rumble callback, so it must stay in
// place while the device is attached. Holding it by unique_ptr ensures that.
struct VirtualGamepad::State {
    std::string name;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    glm::vec2 rumble{0};
    int rumbleCount = 0;
};

namespace {

constexpr float MotorRange = 65535.0f;

int SDLCALL OnRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* state = static_cast<VirtualGamepad::State*>(userdata);
    state->rumble = {float(low) / MotorRange, float(high) / MotorRange};
    ++state->rumbleCount;
    // Zero tells SDL that the rumble request succeeded.
    return 0;
}

// SDL's device indices shift as joysticks come and go, while the instance id stays the same, so
// the index is looked up when it is needed.
int DeviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

}  // namespace

VirtualGamepad::VirtualGamepad(std::string name) : _state(std::make_unique<State>()) {
    _state->name = std::move(name);
}

VirtualGamepad::~VirtualGamepad() { Detach(); }

bool VirtualGamepad::Attach() {
    if (_state->joystick) return true;
    Input::Attach();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Sets one low bit for each button; a count of 6, for example, would give binary 111111. The
    // axis mask works the same way.
    desc.button_mask = (1u << int(GamepadButton::Count)) - 1;
    desc.axis_mask = (1u << int(GamepadAxis::Count)) - 1;
    desc.name = _state->name.c_str();
    desc.userdata = _state.get();
    desc.Rumble = OnRumble;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        Log::Error(fmt::format("virtual gamepad not attached: {}", SDL_GetError()));
        return false;
    }
    _state->joystick = SDL_JoystickOpen(index);
    if (!_state->joystick) {
        Log::Error(fmt::format("virtual gamepad not opened: {}", SDL_GetError()));
        // The device is already registered at this point, so a failed open has to unplug it again.
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    _state->id = SDL_JoystickInstanceID(_state->joystick);
    // Released triggers rest at the bottom of their range.
    SetAxis(GamepadAxis::LeftTrigger, 0);
    SetAxis(GamepadAxis::RightTrigger, 0);
    return true;
}

void VirtualGamepad::Detach() {
    if (!_state->joystick) return;
    // The index is found first, then the handle is closed, and the device is unplugged last.
    int index = DeviceIndexOf(_state->id);
    SDL_JoystickClose(_state->joystick);
    _state->joystick = nullptr;
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    _state->id = -1;
}

bool VirtualGamepad::Attached() const { return _state->joystick != nullptr; }

int VirtualGamepad::Id() const { return _state->joystick && Gamepad::Find(_state->id) ? _state->id : -1; }

void VirtualGamepad::SetButton(GamepadButton button, bool down) {
    if (_state->joystick) SDL_JoystickSetVirtualButton(_state->joystick, int(button), down ? 1 : 0);
}

void VirtualGamepad::SetAxis(GamepadAxis axis, float value) {
    if (!_state->joystick) return;
    Sint16 raw;
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) {
        // Spreads 0..1 over the whole signed range: 0 gives -32768 and 1 gives 32767. A raw 0
        // would therefore read as a trigger pulled halfway.
        raw = Sint16(glm::clamp(value, 0.0f, 1.0f) * 65535.0f - 32768.0f);
    } else {
        // SDL's stick axes grow downwards, so y is negated: a full push up, 1, is sent as -32767.
        if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
        raw = Sint16(glm::clamp(value, -1.0f, 1.0f) * 32767.0f);
    }
    SDL_JoystickSetVirtualAxis(_state->joystick, int(axis), raw);
}

// Stick 0 is the left one; any other number means the right.
void VirtualGamepad::SetStick(int stick, glm::vec2 value) {
    SetAxis(stick == 0 ? GamepadAxis::LeftX : GamepadAxis::RightX, value.x);
    SetAxis(stick == 0 ? GamepadAxis::LeftY : GamepadAxis::RightY, value.y);
}

glm::vec2 VirtualGamepad::Rumble() const { return _state->rumble; }
int VirtualGamepad::RumbleCount() const { return _state->rumbleCount; }

}  // namespace Engine
