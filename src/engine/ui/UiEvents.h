#pragma once
#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace Engine {

enum class MoveDirection : uint8_t { Left, Right, Up, Down };

/// A component that hears the pointer over its object (hover, press, click), selectable or not;
/// a tooltip trigger or a hover effect implements it. Enter and exit reach every such component
/// on the object under the pointer and on its parents.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    /// Points are in canvas units.
    virtual void OnPointerDown(glm::vec2 point) {}
    virtual void OnPointerUp(glm::vec2 point) {}
    virtual void OnPointerClick() {}
    virtual void OnDrag(glm::vec2 point) {}
    /// True for a widget that follows the pointer from the press on (a slider), so that a drag
    /// over it does not scroll the list it is in.
    virtual bool WantsDrag() const { return false; }
};

/// A component that hears its object become the selected one, lose it, or be submitted.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
};

/// A component whose object's children are drawn, and hit, only inside the object's rectangle.
class ClipsChildren {
public:
    virtual ~ClipsChildren() = default;
};

/// A component that draws on top of its object's children (a text field's caret).
class DrawsOverChildren {
public:
    virtual ~DrawsOverChildren() = default;
    virtual void DrawOver(const UiDrawContext& context, Rect area) = 0;
};

}  // namespace Engine
