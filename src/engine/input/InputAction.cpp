/*
 * Turns device state into action phases and handler calls. An action's Update reads its bindings
 * through ReadBinding, which gets raw readings from InputState::Read and applies deadzone and
 * scale. The most actuated reading goes to UpdateButton or UpdateValue, which compare it with the
 * phase and value left by the previous update and raise what changed. Press and release queries
 * match stored update counts against Input::UpdateCount, so they hold only until that counter
 * moves on.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputState.h"

namespace Engine {

namespace {

/// Stick readings inside the inner radius are rest; beyond the outer one, full.
constexpr float StickDeadzoneMin = 0.125f;
constexpr float StickDeadzoneMax = 0.925f;
/// A trigger read as a single axis ignores this much of its travel.
constexpr float AxisDeadzone = 0.1f;
/// A performed button is released once its actuation falls below this share of the press point.
constexpr float ReleaseShare = 0.75f;

// Rescales the length and keeps the direction, so output grows from zero at the inner edge instead
// of jumping. With min 0.125, a push of 0.525 gives 0.4 / 0.8 = 0.5, and 0.925 or more gives 1.
// For a min of zero or more, the early return also prevents dividing by a zero length.
glm::vec2 RadialDeadzone(glm::vec2 v, float min) {
    float length = glm::length(v);
    if (length <= min) return glm::vec2(0);
    float scaled = glm::min((length - min) / (StickDeadzoneMax - min), 1.0f);
    return v / length * scaled;
}

// Works on the size and then restores the sign: with min 0.1, -0.55 becomes -(0.45 / 0.9) = -0.5.
float AxialDeadzone(float v, float min) {
    float length = std::abs(v);
    if (length <= min) return 0;
    return std::copysign(glm::min((length - min) / (1 - min), 1.0f), v);
}

ControlValue FromButton(const ButtonState* button) {
    if (!button) return {};
    float v = button->down ? 1.0f : 0.0f;
    return {glm::vec2(v, 0), v, button->tapped};
}

}  // namespace

// A missing gamepad, on-screen entry or finger gives a default reading of magnitude 0, which can
// never win the strict comparison in InputAction::Update.
ControlValue InputState::Read(const ControlPath& path) const {
    switch (path.kind) {
        case ControlKind::Key: {
            auto it = keys.find(path.code);
            return FromButton(it == keys.end() ? nullptr : &it->second);
        }
        case ControlKind::MouseButton:
            return FromButton(&mouseButtons[size_t(path.code)]);
        case ControlKind::MousePosition:
            return {mousePosition, glm::length(mousePosition) > 0 ? 1.0f : 0.0f};
        case ControlKind::MouseDelta:
            return {mouseDelta, glm::length(mouseDelta)};
        case ControlKind::MouseScroll:
            return {scroll, glm::length(scroll)};
        case ControlKind::GamepadButton: {
            Gamepad* pad = Gamepad::Current();
            if (!pad) return {};
            float v = pad->_buttons[size_t(path.code)] ? 1.0f : 0.0f;
            return {glm::vec2(v, 0), v, pad->_tapped[size_t(path.code)]};
        }
        case ControlKind::GamepadAxis: {
            Gamepad* pad = Gamepad::Current();
            if (!pad) return {};
            float v = pad->_axes[size_t(path.code)];
            return {glm::vec2(v, 0), std::abs(v)};
        }
        case ControlKind::GamepadStick: {
            Gamepad* pad = Gamepad::Current();
            if (!pad) return {};
            glm::vec2 v;
            if (path.code == 0) v = pad->LeftStick();
            if (path.code == 1) v = pad->RightStick();
            if (path.code == 2) {
                auto down = [&](GamepadButton b) { return pad->IsButtonDown(b) ? 1.0f : 0.0f; };
                v = {down(GamepadButton::DpadRight) - down(GamepadButton::DpadLeft),
                     down(GamepadButton::DpadUp) - down(GamepadButton::DpadDown)};
                // A diagonal (1, 1) has length 1.41 and becomes about (0.71, 0.71), so it is no
                // stronger than a straight push.
                if (glm::length(v) > 1) v = glm::normalize(v);
            }
            return {v, glm::length(v)};
        }
        case ControlKind::OnScreen: {
            auto it = onScreen.find(path.name);
            if (it == onScreen.end()) return {};
            auto& c = it->second;
            // A control held at its centre has a zero value but still counts as touched: the tiny
            // magnitude lets it win over resting controls.
            float magnitude = c.down ? glm::max(glm::length(c.value), 1e-6f) : glm::length(c.value);
            return {c.value, magnitude, c.tapped};
        }
        case ControlKind::TouchPosition:
        case ControlKind::TouchContact: {
            if (size_t(path.code) >= touches.size()) return {};
            const TouchPoint& touch = touches[size_t(path.code)];
            if (path.kind == ControlKind::TouchPosition) return {touch.position, 1.0f};
            // A lifted finger stays listed for one more phase, so it must read as released here;
            // one that also landed since the last phase is reported as a tap.
            float v = touch.ended ? 0.0f : 1.0f;
            return {glm::vec2(v, 0), v, touch.began && touch.ended};
        }
        case ControlKind::None:
            break;
    }
    return {};
}

// ---- Bindings ---------------------------------------------------------------------------------

namespace {

ControlValue ReadBinding(const InputBindingData& binding, InputActionType type) {
    auto& state = InputState::Get();
    if (binding.composite) {
        auto& c = *binding.composite;
        ControlValue up = state.Read(c.up), down = state.Read(c.down), left = state.Read(c.left),
                     right = state.Read(c.right);
        // Opposite directions held together cancel to 0. The length is capped before scale is
        // applied, so a scale above 1 can still lengthen the result.
        glm::vec2 v(right.magnitude - left.magnitude, up.magnitude - down.magnitude);
        if (glm::length(v) > 1) v = glm::normalize(v);
        v *= binding.scale;
        return {v, glm::length(v), up.tapped || down.tapped || left.tapped || right.tapped};
    }
    ControlValue value = state.Read(binding.path);
    // Codes 0 and 1 are the analog sticks; code 2 is the D-pad, which is digital and skips the
    // deadzone. Controls without a deadzone return early with their magnitude unscaled, so scale
    // alters their value but not how far they count as actuated.
    if (binding.path.kind == ControlKind::GamepadStick && binding.path.code < 2)
        value.value = RadialDeadzone(value.value, binding.deadzone.value_or(StickDeadzoneMin));
    else if (binding.path.kind == ControlKind::GamepadAxis)
        value.value.x = AxialDeadzone(value.value.x, binding.deadzone.value_or(AxisDeadzone));
    else
        return {value.value * binding.scale, value.magnitude, value.tapped};
    value.value *= binding.scale;
    // The magnitude must be taken again, because deadzone and scale changed the value. Outside
    // Vector2 only x counts: a stick pushed straight up to (0, 1) gives an Axis action magnitude
    // 0.
    value.magnitude = type == InputActionType::Vector2 ? glm::length(value.value) : std::abs(value.value.x);
    return value;
}

}  // namespace

// ---- Actions ----------------------------------------------------------------------------------

const std::vector<std::pair<std::string_view, int>>& EnumNames<InputActionType>::Names() {
    static const std::vector<std::pair<std::string_view, int>> names = {
        {"Button", int(InputActionType::Button)},
        {"Vector2", int(InputActionType::Vector2)},
        {"Axis", int(InputActionType::Axis)},
    };
    return names;
}

void InputCompositeData::Describe(Schema<InputCompositeData>& type) {
    type.Field("up", &InputCompositeData::up)
        .Field("down", &InputCompositeData::down)
        .Field("left", &InputCompositeData::left)
        .Field("right", &InputCompositeData::right);
}

void InputBindingData::Describe(Schema<InputBindingData>& type) {
    type.Field("scheme", &InputBindingData::scheme)
        .Field("path", &InputBindingData::path)
        .Field("composite", &InputBindingData::composite)
        .Field("deadzone", &InputBindingData::deadzone)
        .Field("scale", &InputBindingData::scale);
}

void InputActionData::Describe(Schema<InputActionData>& type) {
    type.Field("name", &InputActionData::name)
        .Field("type", &InputActionData::type)
        .Field("pressPoint", &InputActionData::pressPoint)
        .Field("bindings", &InputActionData::bindings);
}

// The asset owns its maps and they hold the actions, so a shared pointer back to it would form a
// cycle that is never freed.
InputAction::InputAction(InputActionData data, std::weak_ptr<InputActionAsset> asset)
    : _data(std::move(data)), _asset(std::move(asset)) {}

void InputAction::Enable() {
    if (_enabled) return;
    _enabled = true;
    // Without a living asset the action still becomes enabled, but nothing is tracked, so Update
    // has to be called directly.
    if (auto asset = _asset.lock()) Input::Track(asset);
}

void InputAction::Disable() {
    if (!_enabled) return;
    _enabled = false;
    // Must be worked out before the phase is reset. A button that was only Started ends silently,
    // while a value action in any active phase owes its handlers a cancel.
    bool wasPerformed = _phase == InputActionPhase::Performed ||
                        (_phase != InputActionPhase::Waiting && _data.type != InputActionType::Button);
    _phase = InputActionPhase::Waiting;
    _value = glm::vec2(0);
    if (wasPerformed) Raise(InputActionPhase::Cancelled);
}

// Zero means never pressed; without that test, a query made while the counter is still 0 would
// answer true.
bool InputAction::WasPressedThisFrame() const {
    return _pressedUpdate != 0 && _pressedUpdate == Input::UpdateCount();
}
bool InputAction::WasReleasedThisFrame() const {
    return _releasedUpdate != 0 && _releasedUpdate == Input::UpdateCount();
}

// The context carries the phase passed in, not the stored one: Cancelled is only announced and
// never kept in _phase. It copies the current _value, so callers set that first.
void InputAction::Raise(InputActionPhase phase) {
    InputActionContext context = Context(phase);
    Handler* handler = phase == InputActionPhase::Started     ? &_started
                       : phase == InputActionPhase::Performed ? &_performed
                                                              : &_cancelled;
    handler->Raise(context);
}

void InputAction::Update(const std::string& scheme) {
    if (!_enabled) return;
    ControlValue best;
    bool tapped = false;
    for (auto& binding : _data.bindings) {
        // An empty name on either side matches. With scheme "Gamepad", a binding for "Keyboard" is
        // skipped and one with no scheme is read.
        if (!scheme.empty() && !binding.scheme.empty() && binding.scheme != scheme) continue;
        ControlValue value = ReadBinding(binding, _data.type);
        // Taps are collected from every binding read, not just the winner, since a key already
        // released has magnitude 0 and would lose the comparison below.
        tapped = tapped || value.tapped;
        // Ties go to the earlier binding. When all controls rest nothing wins, so _activeControl
        // keeps the last name.
        if (value.magnitude > best.magnitude) {
            best = value;
            _activeControl = binding.path.text;
        }
    }
    if (_data.type == InputActionType::Button)
        UpdateButton(best.magnitude, tapped);
    else
        UpdateValue(_data.type == InputActionType::Axis ? glm::vec2(best.value.x, 0) : best.value);
}

void InputAction::UpdateButton(float magnitude, bool tapped) {
    uint64_t now = Input::UpdateCount();
    float pressPoint = _data.pressPoint;
    if (_phase == InputActionPhase::Performed) {
        // The gap between press and release points stops flicker around the threshold. With a
        // press point of 0.5, release comes below 0.375, so 0.4 keeps the button pressed.
        if (magnitude >= pressPoint * ReleaseShare) return;
        _value = glm::vec2(magnitude, 0);
        // A partly held button goes back to Started, so pressing it fully again raises Performed
        // without a second Started.
        _phase = magnitude > 0 ? InputActionPhase::Started : InputActionPhase::Waiting;
        _releasedUpdate = now;
        Raise(InputActionPhase::Cancelled);
        return;
    }
    bool fresh = _phase == InputActionPhase::Waiting;
    if (magnitude >= pressPoint) {
        _value = glm::vec2(magnitude, 0);
        if (fresh) Raise(InputActionPhase::Started);
        _phase = InputActionPhase::Performed;
        // Stamped before the call, so a handler that asks WasPressedThisFrame gets true.
        _pressedUpdate = now;
        Raise(InputActionPhase::Performed);
    } else if (tapped) {
        // Pressed and released between two frames: the whole press happens in this one.
        _value = glm::vec2(1, 0);
        if (fresh) Raise(InputActionPhase::Started);
        // Both stamps take the same count, so the pressed and released queries are both true in
        // this frame.
        _pressedUpdate = _releasedUpdate = now;
        Raise(InputActionPhase::Performed);
        // Another binding may still be partly actuated, say at 0.2; the cancel then reports 0.2
        // and the phase rests at Started.
        _value = glm::vec2(magnitude, 0);
        _phase = magnitude > 0 ? InputActionPhase::Started : InputActionPhase::Waiting;
        Raise(InputActionPhase::Cancelled);
    } else if (magnitude > 0) {
        _value = glm::vec2(magnitude, 0);
        if (fresh && _phase != InputActionPhase::Started) {
            _phase = InputActionPhase::Started;
            Raise(InputActionPhase::Started);
        }
    } else {
        // A press that never reached the press point ends without a call.
        _value = glm::vec2(0);
        _phase = InputActionPhase::Waiting;
    }
}

void InputAction::UpdateValue(glm::vec2 value) {
    // An exact comparison works for sticks and axes because the deadzone functions return a true
    // zero at rest.
    if (value != glm::vec2(0)) {
        bool fresh = _phase == InputActionPhase::Waiting;
        // Compared before _value is overwritten. Going 0, 0.5, 0.5, 0.6, 0 raises Started and
        // Performed, nothing, Performed, then Cancelled.
        bool changed = value != _value;
        _value = value;
        if (fresh) {
            _phase = InputActionPhase::Started;
            Raise(InputActionPhase::Started);
        }
        _phase = InputActionPhase::Performed;
        if (fresh || changed) Raise(InputActionPhase::Performed);
    } else if (_phase != InputActionPhase::Waiting) {
        _value = glm::vec2(0);
        _phase = InputActionPhase::Waiting;
        Raise(InputActionPhase::Cancelled);
    }
}

}  // namespace Engine
