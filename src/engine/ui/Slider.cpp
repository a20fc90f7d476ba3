/*
 * Holds a number within a range and keeps the fill and handle anchors in step with it. Keys step
 * the value, while presses and drags turn a canvas point into a fraction of the range; both end in
 * SetValue. That cleans the value, stores it, moves the visuals and then raises the event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
constexpr float KeyStepFraction = 0.1f;  ///< Part of the range that one key press moves.
}

float Slider::Clean(float value) const {
    // The bounds are sorted because a range may run backwards, and std::clamp needs the lower one
    // first.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    // Cleaned before comparing, so asking for 5 in a 0 to 1 range already at 1 raises nothing.
    value = Clean(value);
    if (value == _value) return;
    SetValueWithoutNotify(value);
    _onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clean(value);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValueWithoutNotify(_value);
}

float Slider::NormalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    return _maxValue == _minValue ? 0 : (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(_minValue + (_maxValue - _minValue) * fraction); }

bool Slider::OnMove(MoveDirection direction) {
    bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    bool along = horizontal ? (direction == MoveDirection::Left || direction == MoveDirection::Right)
                            : (direction == MoveDirection::Up || direction == MoveDirection::Down);
    // False lets the move pass the selection on. A move along the slider returns true even at the
    // end of the range, so the selection stays here.
    if (!along || !IsInteractable()) return false;
    bool forward = direction == MoveDirection::Right || direction == MoveDirection::Up;
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) forward = !forward;
    // A range of 0 to 20 steps by 2, or by 1 in whole numbers.
    float step = _wholeNumbers ? 1 : (_maxValue - _minValue) * KeyStepFraction;
    SetValue(_value + (forward ? step : -step));
    return true;
}

void Slider::OnPointerDown(glm::vec2 point) {
    Selectable::OnPointerDown(point);
    if (IsInteractable()) SetFromPoint(point);
}

void Slider::OnDrag(glm::vec2 point) {
    if (IsInteractable()) SetFromPoint(point);
}

void Slider::SetFromPoint(glm::vec2 point) {
    auto* rect = Rect();
    if (!rect) return;
    Engine::Rect area = rect->CanvasRect();
    // A rectangle with no area has no fraction to give, and the division below needs nonzero
    // sizes.
    if (area.size.x <= 0 || area.size.y <= 0) return;
    glm::vec2 t = (point - area.min) / area.size;
    float fraction = 0;
    switch (_direction) {
        case Direction::LeftToRight:
            fraction = t.x;
            break;
        case Direction::RightToLeft:
            fraction = 1 - t.x;
            break;
        case Direction::BottomToTop:
            fraction = t.y;
            break;
        case Direction::TopToBottom:
            fraction = 1 - t.y;
            break;
    }
    // A drag past either edge holds the end value. With the area starting at x = 100 and 200 wide,
    // x = 150 gives 0.25 left to right and 0.75 right to left.
    SetNormalizedValue(std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::ShowValue() {
    float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    int axis = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    if (auto* fill = _fillRect.Get()) {
        // Only the anchors along the slider's axis change; the other axis keeps its own. At t =
        // 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        glm::vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        lo[axis] = reversed ? 1 - t : 0;
        hi[axis] = reversed ? 1 : t;
        fill->SetAnchors(lo, hi);
    }
    if (auto* handle = _handleRect.Get()) {
        glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

}  // namespace Engine
