#include "engine/ui/RectTransform.h"

namespace Engine {

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    _sizeDelta = offsetMax - offsetMin;
    _anchoredPosition = offsetMin + _sizeDelta * _pivot;
}

void RectTransform::Stretch(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    _anchorMin = glm::vec2(0);
    _anchorMax = glm::vec2(1);
    SetOffsets(offsetMin, offsetMax);
}

void RectTransform::SetSize(glm::vec2 size) {
    glm::vec2 span = _rect.size - _sizeDelta;  // The parent's share, as of the latest layout.
    if (_anchorMin == _anchorMax) span = glm::vec2(0);
    _sizeDelta = size - span;
}

Rect RectTransform::Compute(Rect parent) const {
    glm::vec2 lo = parent.min + parent.size * _anchorMin;
    glm::vec2 hi = parent.min + parent.size * _anchorMax;
    Rect rect;
    rect.size = hi - lo + _sizeDelta;
    glm::vec2 anchorPoint = glm::mix(lo, hi, _pivot);
    rect.min = anchorPoint + _anchoredPosition - rect.size * _pivot;
    return rect;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = ScreenRect();
    return {glm::vec3(r.min, 0), glm::vec3(r.Max().x, r.min.y, 0), glm::vec3(r.Max(), 0),
            glm::vec3(r.min.x, r.Max().y, 0)};
}

Rect RectTransform::ScreenRect() const { return {_visible.min * _screenScale, _visible.size * _screenScale}; }

}  // namespace Engine
