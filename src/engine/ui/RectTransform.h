#pragma once
#include <array>

#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The rectangle of an interface object, anchored to its parent's: the anchors are fractions of
/// the parent rectangle, the offsets are canvas units added to them, and the pivot (0..1 within
/// the rectangle) is what the anchored position places and what scaling turns about.
class RectTransform : public Component {
public:
    static void Describe(Schema<RectTransform>& type);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// Size added to the span of the anchors; the whole size when both anchors meet.
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) { _anchorMin = min, _anchorMax = max; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
    /// The lower-left and upper-right corners' distances from their anchors.
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1) - _pivot); }
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    /// Fills the parent, inset by the offsets.
    void Stretch(glm::vec2 offsetMin = glm::vec2(0), glm::vec2 offsetMax = glm::vec2(0));
    /// Gives the rectangle a size in canvas units, keeping anchors and pivot.
    void SetSize(glm::vec2 size);

    /// The rectangle inside a parent rectangle (both in the same units).
    Rect Compute(Rect parent) const;
    /// Canvas units, as of the latest layout; the parent's rectangle is the frame.
    Rect LayoutRect() const { return _rect; }
    /// Where the rectangle shows on the canvas, after the scales of it and its parents.
    Rect CanvasRect() const { return _visible; }
    /// Corners in screen pixels (world units on a world-space canvas): bottom-left,
    /// bottom-right, top-right, top-left.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The box of the corners: screen pixels, or world units on a world-space canvas.
    Rect ScreenRect() const;
    /// A point of its canvas (canvas units, see Canvas::ScreenToCanvas) relative to this
    /// rectangle's pivot.
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const {
        return canvasPoint - (_visible.min + _visible.size * _pivot);
    }

    /// Stores the result of a layout pass (the canvas does this).
    void SetLayoutResult(Rect rect, Rect visible, const glm::mat4& canvasToWorld) {
        _rect = rect;
        _visible = visible;
        _canvasToWorld = canvasToWorld;
    }

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0};
    glm::vec2 _sizeDelta{100};
    Rect _rect;
    Rect _visible;
    glm::mat4 _canvasToWorld{1};  ///< From canvas units to screen pixels or the world.
};

}  // namespace Engine
