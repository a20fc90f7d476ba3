#pragma once
#include <string>

#include "engine/data/Schema.h"

namespace Engine {

/// The kinds of device a player uses; control schemes group them.
enum class InputDevice { None, Keyboard, Mouse, Gamepad, Touch };

template <>
struct EnumNames<InputDevice> {
    static const std::vector<std::pair<std::string_view, int>>& Names();
};

/// What a control path reads.
enum class ControlKind {
    None,
    Key,            ///< A keyboard key by scancode.
    MouseButton,    ///< 1 left, 2 middle, 3 right, 4 and 5 the side buttons.
    MousePosition,  ///< Pixels from the lower-left corner.
    MouseDelta,     ///< Pixels moved since the last frame, y up.
    MouseScroll,    ///< Wheel steps since the last frame.
    GamepadButton,  ///< A button of the current gamepad.
    GamepadAxis,    ///< One axis of the current gamepad (triggers read 0..1).
    GamepadStick,   ///< 0 left stick, 1 right stick, 2 d-pad, as a vector with y up.
    OnScreen,       ///< A named on-screen stick or button.
    TouchPosition,  ///< The position of the first (0) or second (1) finger down.
    TouchContact,   ///< Whether the first (0) or second (1) finger is down.
};

/// A control named in bindings content, such as "keyboard/W", "mouse/left", "gamepad/leftstick",
/// "gamepad/a", "onscreen/fire" or "touch/secondary/contact". Unknown names are a content error.
struct ControlPath {
    std::string text;
    ControlKind kind = ControlKind::None;
    int code = 0;
    std::string name;  ///< The on-screen control's name.

    /// Parses a path; throws std::invalid_argument naming what is wrong.
    static ControlPath Parse(const std::string& text);
    InputDevice Device() const;
};

template <>
struct FieldCodec<ControlPath> : PlainCopy<ControlPath> {
    static std::string_view Name() { return "control path"; }
    static void Read(ControlPath& v, const Node& n, ReadContext& c);
    static void Write(const ControlPath& v, Node& out, WriteContext&) { out = Node::Scalar(v.text, true); }
};

}  // namespace Engine
