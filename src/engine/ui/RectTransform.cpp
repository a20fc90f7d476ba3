/*
 * Turns anchors, offsets and pivot into rectangles and back. Compute works from the current
 * fields, while SetSize and the corner queries read what the latest layout stored, so they lag
 * behind setters until the next one.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    _sizeDelta = offsetMax - offsetMin;
    // Inverse of OffsetMin: offsets 10 and -10 with a centred pivot give size delta -20 and
    // position 0.
    _anchoredPosition = offsetMin + _sizeDelta * _pivot;
}

void RectTransform::Stretch(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    _anchorMin = glm::vec2(0);
    _anchorMax = glm::vec2(1);
    SetOffsets(offsetMin, offsetMax);
}

void RectTransform::SetSize(glm::vec2 size) {
    // For a parent 200 wide, full stretch and delta -20, the span is 180 + 20 = 200; asking for
    // 150 stores -50.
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
    const Rect& r = _visible;
    glm::vec2 corners[4] = {r.min, {r.Max().x, r.min.y}, r.Max(), {r.min.x, r.Max().y}};
    std::array<glm::vec3, 4> out;
    for (int i = 0; i < 4; ++i) out[size_t(i)] = glm::vec3(_canvasToWorld * glm::vec4(corners[i], 0, 1));
    return out;
}

Rect RectTransform::ScreenRect() const {
    auto corners = GetWorldCorners();
    // The transform may turn the rectangle, so all four corners are compared.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo, hi - lo};
}

}  // namespace Engine
