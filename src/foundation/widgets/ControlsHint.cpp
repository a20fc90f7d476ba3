/*
 * Chooses a hint text by the last used input device and writes it, with a fading alpha, to a label
 * or a world text. OnEnable finds the target and starts the clock; Update then works out text and
 * colour afresh each time from that start time, the device and the panels in front.
 */
#include "foundation/widgets/ControlsHint.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace Widgets {

void ControlsHint::Describe(Engine::Schema<ControlsHint>& type) {
    type.Field("_label", &ControlsHint::_label)
        .Field("_worldText", &ControlsHint::_worldText)
        .Field("_mouseKeyboard", &ControlsHint::_mouseKeyboard)
        .Field("_gamepad", &ControlsHint::_gamepad)
        .Field("_touch", &ControlsHint::_touch)
        .Field("_showSeconds", &ControlsHint::_showSeconds)
        .Field("_fadeSeconds", &ControlsHint::_fadeSeconds)
        .Field("_hiddenBehind", &ControlsHint::_hiddenBehind);
}

const std::string& ControlsHint::TextFor(Engine::InputDevice device) const {
    switch (device) {
        case Engine::InputDevice::Gamepad:
            return _gamepad;
        case Engine::InputDevice::Touch:
            return _touch;
        // Any device other than gamepad and touch falls through to the keyboard text.
        default:
            return _mouseKeyboard;
    }
}

float ControlsHint::ShownShare(double seconds) const {
    if (_showSeconds <= 0) return 1;
    if (seconds <= _showSeconds) return 1;
    // Also keeps the division below from dividing by zero. With 5 seconds shown and 2 of fade,
    // second 6 gives 0.5 and second 7 gives 0.
    if (_fadeSeconds <= 0) return 0;
    return float(std::clamp(1.0 - (seconds - _showSeconds) / _fadeSeconds, 0.0, 1.0));
}

void ControlsHint::OnEnable() {
    // A target set in the data wins; the object's own world text is looked for only when no label
    // was found.
    if (!_label.Get()) _label = GetObject().GetComponent<Engine::Label>();
    if (!_label.Get() && !_worldText.Get()) _worldText = GetObject().GetComponent<Engine::WorldText>();
    // Unscaled time, so the hint runs out even while game time is slowed or paused.
    _shownAt = Engine::Time::UnscaledNow();
    if (auto* label = _label.Get())
        _color = label->GetColor();
    else if (auto* world = _worldText.Get())
        _color = world->GetColor();
    // Run at once, so the right text is in place without waiting for the next update.
    Update();
}

void ControlsHint::Update() {
    auto* label = _label.Get();
    auto* world = label ? nullptr : _worldText.Get();
    if (!label && !world) return;
    float share = ShownShare(Engine::Time::UnscaledNow() - _shownAt);
    // Panels that no longer exist are skipped, and an empty list hides nothing.
    bool behind = std::any_of(_hiddenBehind.begin(), _hiddenBehind.end(), [](const auto& panel) {
        auto* object = panel.Get();
        return object && object->ActiveInHierarchy();
    });
    const std::string& text = TextFor(Engine::Input::LastDevice());
    // The conditional yields a temporary string, a copy of the text or an empty one; binding it to
    // a const reference keeps it alive to the end of the function.
    const std::string& shown = share > 0 && !behind ? text : std::string();
    Engine::Color color = _color;
    // Works on a copy, so the fade does not compound from frame to frame.
    color.a *= share;
    if (label) {
        // Update runs all the time, so the text is set only when it differs.
        if (label->Text() != shown) label->SetText(shown);
        label->SetColor(color);
    } else {
        if (world->Text() != shown) world->SetText(shown);
        world->SetColor(color);
    }
}

}  // namespace Widgets
