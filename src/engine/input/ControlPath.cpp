/*
 * Turns the text of a control path into a kind plus a code or name, and maps each kind to the
 * device it belongs to. Parse tries the table of fixed names first, then the keyboard, gamepad and
 * onscreen prefixes, handing key, button and axis names to SDL for lookup. Content reaches it
 * through the codec's Read, which turns Parse's exception into a ContentError tied to the node.
 */
#include "engine/input/ControlPath.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {

const std::vector<std::pair<std::string_view, int>>& EnumNames<InputDevice>::Names() {
    static const std::vector<std::pair<std::string_view, int>> names = {
        {"none", int(InputDevice::None)},   {"keyboard", int(InputDevice::Keyboard)},
        {"mouse", int(InputDevice::Mouse)}, {"gamepad", int(InputDevice::Gamepad)},
        {"touch", int(InputDevice::Touch)},
    };
    return names;
}

namespace {

// One row of the fixed table; what code means depends on kind: a button number, a stick index or a
// finger index.
struct Named {
    std::string_view name;
    ControlKind kind;
    int code;
};

// Controls with fixed names; keys and gamepad buttons and axes use the platform's names.
const Named fixedControls[] = {
    {"mouse/left", ControlKind::MouseButton, 1},
    {"mouse/middle", ControlKind::MouseButton, 2},
    {"mouse/right", ControlKind::MouseButton, 3},
    {"mouse/back", ControlKind::MouseButton, 4},
    {"mouse/forward", ControlKind::MouseButton, 5},
    {"mouse/position", ControlKind::MousePosition, 0},
    {"mouse/delta", ControlKind::MouseDelta, 0},
    {"mouse/scroll", ControlKind::MouseScroll, 0},
    {"gamepad/leftstick", ControlKind::GamepadStick, 0},
    {"gamepad/rightstick", ControlKind::GamepadStick, 1},
    {"gamepad/dpad", ControlKind::GamepadStick, 2},
    // The platform calls the stick clicks "leftstick" and "rightstick"; those names are the sticks here.
    {"gamepad/leftstickpress", ControlKind::GamepadButton, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {"gamepad/rightstickpress", ControlKind::GamepadButton, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {"touch/primary/position", ControlKind::TouchPosition, 0},
    {"touch/secondary/position", ControlKind::TouchPosition, 1},
    {"touch/primary/contact", ControlKind::TouchContact, 0},
    {"touch/secondary/contact", ControlKind::TouchContact, 1},
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// Fills a local path and returns it only once a control has matched, so a caller never gets a
// half-filled one. The text is kept as given in every case, because the codec's Write saves that
// and not the kind or code.
ControlPath ControlPath::Parse(const std::string& text) {
    ControlPath path;
    path.text = text;
    // The fixed names must be tried before SDL's: SDL knows "leftstick" as the stick click, so
    // "gamepad/leftstick" would otherwise come out as a button.
    for (auto& named : fixedControls)
        if (named.name == text) {
            path.kind = named.kind;
            path.code = named.code;
            return path;
        }
    std::string_view view = text;
    if (StartsWith(view, "keyboard/")) {
        std::string key(view.substr(9));
        SDL_Scancode code = SDL_GetScancodeFromName(key.c_str());
        if (code == SDL_SCANCODE_UNKNOWN) throw std::invalid_argument("unknown key '" + key + "'");
        path.kind = ControlKind::Key;
        path.code = int(code);
        return path;
    }
    if (StartsWith(view, "gamepad/")) {
        std::string name(view.substr(8));
        SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        // Buttons from MISC1 up are refused here, which keeps codes within GamepadButton, whose
        // last entry is DpadRight.
        if (button != SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MISC1) {
            path.kind = ControlKind::GamepadButton;
            path.code = int(button);
            return path;
        }
        // A name that is no button may still be an axis, as "lefttrigger" is.
        SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis != SDL_CONTROLLER_AXIS_INVALID) {
            path.kind = ControlKind::GamepadAxis;
            path.code = int(axis);
            return path;
        }
        throw std::invalid_argument("unknown gamepad control '" + name + "'");
    }
    // A bare "onscreen/" is 9 characters long and falls through to the error below. Any longer
    // name is accepted, since no list of on-screen controls is consulted here.
    if (StartsWith(view, "onscreen/") && view.size() > 9) {
        path.kind = ControlKind::OnScreen;
        path.name = std::string(view.substr(9));
        return path;
    }
    throw std::invalid_argument("unknown control '" + text + "'");
}

InputDevice ControlPath::Device() const {
    switch (kind) {
        case ControlKind::Key:
            return InputDevice::Keyboard;
        case ControlKind::MouseButton:
        case ControlKind::MousePosition:
        case ControlKind::MouseDelta:
        case ControlKind::MouseScroll:
            return InputDevice::Mouse;
        case ControlKind::GamepadButton:
        case ControlKind::GamepadAxis:
        case ControlKind::GamepadStick:
            return InputDevice::Gamepad;
        // On-screen controls count as touch, the same device as the fingers.
        case ControlKind::OnScreen:
        case ControlKind::TouchPosition:
        case ControlKind::TouchContact:
            return InputDevice::Touch;
        case ControlKind::None:
            break;
    }
    return InputDevice::None;
}

void FieldCodec<ControlPath>::Read(ControlPath& v, const Node& n, ReadContext&) {
    // Null or empty text means no control; Parse would throw on an empty string.
    if (n.IsNull() || (n.IsScalar() && n.Text().empty())) {
        v = {};
        return;
    }
    if (!n.IsScalar()) Detail::WrongKind(n, "a control path");
    try {
        v = ControlPath::Parse(n.Text());
    } catch (const std::invalid_argument& e) {
        throw ContentError(n, e.what());
    }
}

}  // namespace Engine
