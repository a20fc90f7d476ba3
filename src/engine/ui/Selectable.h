#pragma once
#include "engine/render/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;

/// Tints of a selectable's target graphic by state.
struct ColorTints {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.85f, 0.85f, 0.85f, 1};  ///< Hovered by the pointer.
    Color pressed{0.65f, 0.65f, 0.65f, 1};
    Color selected{0.92f, 0.92f, 0.92f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
    static void Describe(Schema<ColorTints>& type);
};

/// How the selection leaves a widget: to the nearest widget in the pressed direction, to the
/// neighbours named here, or not at all.
enum class NavigationMode : uint8_t { Automatic, Explicit, None };

/// A widget that can be the selected one of its canvas: reached by arrows, the d-pad or the
/// left stick, by hovering and by touch; the game hears its selection and submission through
/// the events (menu sounds hang there).
class Selectable : public Component, public PointerHandler, public SelectHandler {
public:
    static void Describe(Schema<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    /// Interactable, active and not under a canvas group that forbids it.
    bool IsInteractable() const;
    bool IsSelected() const;
    bool IsHovered() const { return _hovered; }
    bool IsPressed() const { return _pressed; }
    /// Makes this the selected widget of its canvas.
    void Select();

    Canvas* GetCanvas() const;
    RectTransform* Rect() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    NavigationMode Navigation() const { return _navigation; }
    void SetNavigation(NavigationMode mode) { _navigation = mode; }
    void SetNeighbour(MoveDirection direction, Selectable* neighbour);
    /// The widget that a move from here selects, or null.
    Selectable* FindSelectable(MoveDirection direction) const;

    /// Raised when this becomes the selected widget.
    Event<>& OnSelected() { return _onSelected; }
    /// Raised when this widget is submitted by key, button, click or touch.
    Event<>& OnSubmitted() { return _onSubmitted; }

    // Events delivered by the canvas.
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnPointerEnter() override { _hovered = true; }
    void OnPointerExit() override { _hovered = false; }
    void OnPointerDown(glm::vec2 point) override { _pressed = IsInteractable(); }
    void OnPointerUp(glm::vec2 point) override { _pressed = false; }
    void OnPointerClick() override;
    /// A move while selected; true when the widget used it (a slider's value) instead of
    /// passing the selection on.
    virtual bool OnMove(MoveDirection direction) { return false; }
    /// The tint of the target graphic for the current state.
    Color StateTint() const;

protected:
    /// What submitting does beyond raising the event (a button's click, a toggle's flip).
    virtual void Press() {}
    void OnDisable() override;

    bool _interactable = true;
    ColorTints _colors;
    Ref<Graphic> _targetGraphic;  ///< Null tints the graphic on this object.
    NavigationMode _navigation = NavigationMode::Automatic;
    Ref<Selectable> _selectOnUp;
    Ref<Selectable> _selectOnDown;
    Ref<Selectable> _selectOnLeft;
    Ref<Selectable> _selectOnRight;
    Event<> _onSelected;
    Event<> _onSubmitted;

private:
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace Engine
