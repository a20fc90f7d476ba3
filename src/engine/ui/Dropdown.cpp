/*
 * Keeps one chosen index within a list of options and mirrors its text into the caption label.
 * Steps and SetValue go through SetValueWithoutNotify, which clamps the index and refreshes the
 * caption before listeners hear of a change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Label.h"

namespace Engine {

void Dropdown::SetValue(int value) {
    int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: asking for 9 when index 2 of 3 options is chosen raises nothing.
    if (_value != before) _onValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    int count = int(_options.size());
    _value = count == 0 ? 0 : std::clamp(value, 0, count - 1);
    ShowValue();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetCaption(Label* label) {
    _captionLabel = label;
    ShowValue();
}

std::string Dropdown::CurrentText() const {
    return _value >= 0 && _value < int(_options.size()) ? _options[size_t(_value)] : std::string();
}

bool Dropdown::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) return false;
    if (!IsInteractable()) return false;
    Step(direction == MoveDirection::Right ? 1 : -1);
    return true;
}

void Dropdown::Step(int by) {
    int count = int(_options.size());
    if (count == 0) return;
    int next = _value + by;
    // The second modulo lifts a negative remainder: with 3 options, stepping back from 0 gives (-1
    // + 3) % 3 = 2.
    if (_wrapAround) next = ((next % count) + count) % count;
    SetValue(next);
}

void Dropdown::ShowValue() {
    if (auto* caption = _captionLabel.Get()) caption->SetText(CurrentText());
}

}  // namespace Engine
