/*
 * Decides whether a widget may be used, where a directional move leads and which tint shows its
 * state. Selection is not stored here: Select hands the widget to the EventSystem, and IsSelected
 * asks the canvas. Clicks go through OnSubmit, which raises the event before calling the virtual
 * Press, where subclasses act.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    // The walk starts at the widget's own object, so a group there counts too, and one enabled
    // group that forbids interaction blocks everything below it.
    for (const Object* o = &GetObject(); o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->Interactable())
            return false;
    return true;
}

bool Selectable::IsSelected() const {
    Canvas* canvas = GetCanvas();
    return canvas && canvas->Selected() == this;
}

void Selectable::Select() { EventSystem::SetSelected(this); }

Canvas* Selectable::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

RectTransform* Selectable::Rect() const { return GetComponent<RectTransform>(); }

Graphic* Selectable::TargetGraphic() const {
    if (auto* target = _targetGraphic.Get()) return target;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

void Selectable::SetNeighbour(MoveDirection direction, Selectable* neighbour) {
    // The enum's value is the index, so this order must match MoveDirection: left, right, up,
    // down.
    Ref<Selectable>* slots[] = {&_selectOnLeft, &_selectOnRight, &_selectOnUp, &_selectOnDown};
    *slots[int(direction)] = neighbour;
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    if (_navigation == NavigationMode::None) return nullptr;
    Canvas* canvas = GetCanvas();
    if (!canvas) return nullptr;
    auto reachable = canvas->Selectables();
    if (_navigation == NavigationMode::Explicit) {
        const Ref<Selectable>* slots[] = {&_selectOnLeft, &_selectOnRight, &_selectOnUp, &_selectOnDown};
        Selectable* next = slots[int(direction)]->Get();
        // A named neighbour is returned only while the canvas lists it; otherwise the move leads
        // nowhere.
        return next && std::find(reachable.begin(), reachable.end(), next) != reachable.end() ? next
                                                                                              : nullptr;
    }
    auto* own = Rect();
    if (!own) return nullptr;
    static const glm::vec2 vectors[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    glm::vec2 dir = vectors[int(direction)];
    Engine::Rect from = own->CanvasRect();
    // Measure from the edge in the direction of travel, so that a wide neighbour is not skipped.
    glm::vec2 origin = from.Center() + dir * from.size * 0.5f;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* candidate : reachable) {
        if (candidate == this) continue;
        auto* rect = candidate->Rect();
        if (!rect) continue;
        glm::vec2 to = rect->CanvasRect().Center() - origin;
        float along = glm::dot(dir, to);
        if (along <= 0) continue;
        // Favours near widgets and those straight ahead. Moving right, a centre at (100, 0) scores
        // 100/10000 = 0.01, and one at (50, 50) scores 50/5000 = 0.01 as well; the strict
        // comparison then keeps the first listed. The check above also rules out a zero divisor.
        float score = along / glm::dot(to, to);
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void Selectable::OnSelect() { _onSelected.Raise(); }

void Selectable::OnDeselect() {}

void Selectable::OnSubmit() {
    if (!IsInteractable()) return;
    _onSubmitted.Raise();
    Press();
}

void Selectable::OnPointerClick() {
    if (IsInteractable()) OnSubmit();
}

void Selectable::OnDisable() {
    // Cleared here so that a widget enabled again does not come back tinted as hovered or pressed.
    _hovered = false;
    _pressed = false;
}

Color Selectable::StateTint() const {
    // The first match wins: disabled hides the rest, and a press shows over a hover.
    if (!IsInteractable()) return _colors.disabled;
    if (_pressed) return _colors.pressed;
    if (_hovered) return _colors.highlighted;
    if (IsSelected()) return _colors.selected;
    return _colors.normal;
}

}  // namespace Engine
