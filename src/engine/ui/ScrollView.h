#pragma once
#include "engine/render/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

class RectTransform;

/// A viewport onto a taller (or wider) content rectangle: drawn clipped to its own rectangle,
/// moved by wheel, by dragging, and so that the selected widget inside stays in view.
class ScrollView : public Component, public ClipsChildren {
public:
    static void Describe(Schema<ScrollView>& type);

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    /// Canvas units the content is moved up (vertical) or left (horizontal); the scroll view
    /// places its content by it, so the content is anchored at the viewport's top-left.
    glm::vec2 ScrollOffset() const { return _offset; }
    void SetScrollOffset(glm::vec2 offset) { _offset = offset; }
    /// Scrolls by canvas units, kept within the content.
    void ScrollBy(glm::vec2 delta);
    /// Scrolls by wheel notches; positive goes back towards the top.
    void Wheel(float notches);
    /// 0 at the top, 1 at the bottom.
    float VerticalPosition() const;
    Event<glm::vec2>& OnValueChanged() { return _onValueChanged; }

    /// Called by the canvas layout: keeps the offset within the content and brings `keepInView`
    /// (a rectangle in canvas units, or none) inside the viewport. True when the offset changed.
    bool Clamp(const Rect* keepInView);

private:
    Ref<RectTransform> _content;
    bool _vertical = true;
    bool _horizontal = false;
    float _wheelStep = 60;  ///< Canvas units per wheel notch.
    Event<glm::vec2> _onValueChanged;
    glm::vec2 _offset{0};
};

}  // namespace Engine
