#pragma once
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

/// A value between a minimum and a maximum, shown by a fill and a handle, set by dragging,
/// tapping, or left and right while selected.
class Slider : public Selectable {
public:
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    static void Describe(Schema<Slider>& type);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Event<float>& OnValueChanged() { return _onValueChanged; }

    bool OnMove(MoveDirection direction) override;
    void OnPointerDown(glm::vec2 point) override;
    void OnDrag(glm::vec2 point) override;
    bool WantsDrag() const override { return true; }
    /// A tap sets the value where it lands and submits nothing.
    void OnPointerClick() override {}

protected:
    void Start() override { ShowValue(); }

private:
    float Clean(float value) const;
    void SetFromPoint(glm::vec2 point);
    void ShowValue();

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Event<float> _onValueChanged;
};

}  // namespace Engine
