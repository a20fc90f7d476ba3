/*
 * Keeps a scroll offset that wheel and drag deltas change through ScrollBy and that Clamp limits
 * to the content's overhang. Sizes come from the latest layout, and without a content or own
 * rectangle Clamp leaves the offset alone.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* ScrollView::Content() const { return _content.Get(); }

void ScrollView::SetContent(RectTransform* content) { _content = content; }

void ScrollView::ScrollBy(glm::vec2 delta) {
    glm::vec2 before = _offset;
    if (_vertical) _offset.y += delta.y;
    if (_horizontal) _offset.x += delta.x;
    Clamp(nullptr);
    // Compared after clamping, so pushing against an end raises no event.
    if (_offset != before) _onValueChanged.Raise(_offset);
}

// Both axes get the step; ScrollBy ignores the disabled one.
void ScrollView::Wheel(float notches) { ScrollBy({-notches * _wheelStep, -notches * _wheelStep}); }

float ScrollView::VerticalPosition() const {
    auto* own = GetComponent<RectTransform>();
    auto* content = Content();
    if (!own || !content) return 0;
    float range = content->LayoutRect().size.y - own->LayoutRect().size.y;
    return range > 0 ? _offset.y / range : 0;
}

bool ScrollView::Clamp(const Rect* keepInView) {
    auto* own = GetComponent<RectTransform>();
    auto* content = Content();
    if (!own || !content) return false;
    glm::vec2 before = _offset;
    Rect view = own->CanvasRect();
    if (keepInView) {
        if (_vertical) {
            // A larger offset moves the content up, so a widget 20 above the view lowers the
            // offset by 20.
            if (keepInView->Max().y > view.Max().y) _offset.y -= keepInView->Max().y - view.Max().y;
            if (keepInView->min.y < view.min.y) _offset.y += view.min.y - keepInView->min.y;
        }
        if (_horizontal) {
            if (keepInView->min.x < view.min.x) _offset.x -= view.min.x - keepInView->min.x;
            if (keepInView->Max().x > view.Max().x) _offset.x += keepInView->Max().x - view.Max().x;
        }
    }
    // Content smaller than the view gives range 0, which pins the offset to 0.
    glm::vec2 range = glm::max(content->LayoutRect().size - own->LayoutRect().size, glm::vec2(0));
    _offset = glm::clamp(_offset, glm::vec2(0), range);
    if (!_vertical) _offset.y = 0;
    if (!_horizontal) _offset.x = 0;
    return _offset != before;
}

}  // namespace Engine
