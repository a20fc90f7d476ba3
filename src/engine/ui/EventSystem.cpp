/*
 * Turns pointer, navigation and typing input into calls on canvases, pointer handlers and the text
 * field being edited. One static State is kept between calls; it holds handles rather than
 * pointers, and they are resolved when used. PointerDown hit-tests a press and records it,
 * PointerMove drags or scrolls from that record, and PointerUp removes it and decides whether a
 * click happened. An active edit takes Submit and Cancel before the focused canvas does, and Move
 * ends it before navigating.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextField.h"

namespace Engine {

namespace {

constexpr float DragThreshold = 10;      ///< Screen pixels a press moves before it becomes a drag.
constexpr double RepeatDelay = 0.45;     ///< Seconds a held direction waits before repeating...
constexpr double RepeatInterval = 0.12;  ///< ...and between repeats.
constexpr int HoldSources = 2;

// One press from down to up, with its canvas, target and scroll view chosen at the press.
// dragsTarget means the target takes the movement itself; dragging means the press has passed the
// threshold.
struct Pointer {
    Handle canvas;
    Handle target;  ///< Object whose handlers got the press.
    glm::vec2 down{0}, last{0};
    bool dragging = false;
    bool dragsTarget = false;
    Handle scroll;
};

struct Held {
    bool held = false;
    MoveDirection direction = MoveDirection::Up;
    double next = 0;
};

struct State {
    Handle focused;
    Handle editing;
    std::map<int, Pointer> pointers;
    std::map<int, std::vector<Handle>> hover;  ///< Objects under each pointer, innermost first.
    Held held[HoldSources];
    glm::vec2 pointer{0};
    uint64_t tickedFrame = ~uint64_t(0);
};

State& S() {
    static State state;
    return state;
}

// Null when the handle yields nothing or an entity of another type, so callers test the result
// before use.
template <class T>
T* Resolve(Handle h) {
    return dynamic_cast<T*>(Entity::Resolve(h));
}

template <class I, class F>
void ForHandlers(Object& object, F&& call) {
    for (I* handler : object.GetComponents<I>())
        World::Guarded(dynamic_cast<Entity*>(handler), [&] { call(*handler); });
}

/// The object that pointer presses go to: the hit object or the nearest parent with a handler.
Object* HandlerObject(Object* hit, const Canvas& canvas) {
    for (Object* o = hit; o; o = o->Parent()) {
        // Tested before the canvas check, so the canvas's own object can still be the target.
        if (!o->GetComponents<PointerHandler>().empty()) return o;
        if (o == &canvas.GetObject()) break;
    }
    return nullptr;
}

// A canvas without an object means that an open modal panel swallowed the point; no canvas at all
// means that nothing was hit.
struct Hit {
    Canvas* canvas = nullptr;
    Object* object = nullptr;
    glm::vec2 point{0};
};

Hit HitAt(glm::vec2 pixel) {
    for (Canvas* canvas : Canvas::All()) {
        // Layout is brought up to date first, so that the raycast tests current rectangles.
        canvas->UpdateLayout();
        glm::vec2 point = canvas->ScreenToCanvas(pixel);
        Object* object = canvas->Raycast(point);
        // An open modal panel takes every press on its canvas and hides the canvases behind.
        if (object || canvas->ActiveModal()) return {canvas, object, point};
    }
    return {};
}

// Compares the old and new parent chains and tells only the objects that differ, exits before
// enters. Moving from a button's icon to its text exits the icon and enters the text, while the
// button, being in both chains, hears nothing. An empty hit gives an empty chain, so everything
// hovered gets an exit.
void SetHover(int pointer, const Hit& hit) {
    std::vector<Handle> chain;
    for (Object* o = hit.object; o; o = o->Parent()) {
        chain.push_back(o->GetHandle());
        if (o == &hit.canvas->GetObject()) break;
    }
    auto& old = S().hover[pointer];
    for (Handle h : old)
        if (std::find(chain.begin(), chain.end(), h) == chain.end())
            if (auto* o = Resolve<Object>(h))
                ForHandlers<PointerHandler>(*o, [](PointerHandler& p) { p.OnPointerExit(); });
    for (Handle h : chain)
        if (std::find(old.begin(), old.end(), h) == old.end())
            if (auto* o = Resolve<Object>(h))
                ForHandlers<PointerHandler>(*o, [](PointerHandler& p) { p.OnPointerEnter(); });
    S().hover[pointer] = std::move(chain);
}

glm::vec2 CanvasPoint(Handle canvas, glm::vec2 pixel) {
    auto* c = Resolve<Canvas>(canvas);
    return c ? c->ScreenToCanvas(pixel) : pixel;
}

bool WantsDrag(Object& object) {
    for (auto* handler : object.GetComponents<PointerHandler>())
        if (handler->WantsDrag()) return true;
    return false;
}

}  // namespace

// Falls back from the focused canvas, if still active, to the first one with selectables, then to
// the first of all. The fallback is not stored, so it is worked out again at the next call.
Canvas* EventSystem::FocusedCanvas() {
    if (auto* canvas = Resolve<Canvas>(S().focused); canvas && canvas->IsActiveAndEnabled()) return canvas;
    auto all = Canvas::All();
    for (Canvas* canvas : all)
        if (!canvas->Selectables().empty()) return canvas;
    return all.empty() ? nullptr : all.front();
}

void EventSystem::SetFocusedCanvas(Canvas* canvas) { S().focused = canvas ? canvas->GetHandle() : Handle{}; }

Selectable* EventSystem::Selected() {
    Canvas* canvas = FocusedCanvas();
    return canvas ? canvas->Selected() : nullptr;
}

void EventSystem::SetSelected(Selectable* selectable) {
    if (!selectable) {
        if (Canvas* canvas = FocusedCanvas()) canvas->SetSelected(nullptr);
        return;
    }
    if (Canvas* canvas = selectable->GetCanvas()) canvas->SetSelected(selectable);
}

void EventSystem::Move(MoveDirection direction) {
    TextField* left = Editing();
    if (left) left->EndEdit(false);
    Canvas* canvas = FocusedCanvas();
    if (!canvas) return;
    canvas->Move(direction);
    // Typing goes on in the next field of a form, as a keyboard's Tab leads one to expect.
    if (!left) return;
    // Without the comparison with the field just left, a move that finds no neighbour would reopen
    // the edit it has just ended.
    if (auto* next = dynamic_cast<TextField*>(canvas->Selected()); next && next != left) next->BeginEdit();
}

void EventSystem::Submit() {
    if (auto* field = Editing()) {
        field->EndEdit(true);
        return;
    }
    if (Canvas* canvas = FocusedCanvas()) canvas->Submit();
}

void EventSystem::Cancel() {
    if (auto* field = Editing()) {
        field->EndEdit(false);
        return;
    }
    if (Canvas* canvas = FocusedCanvas()) canvas->Cancel();
}

glm::vec2 EventSystem::PointerPosition() { return S().pointer; }

void EventSystem::PointerDown(int pointer, glm::vec2 pixel) {
    S().pointer = pixel;
    Hit hit = HitAt(pixel);
    Object* target = hit.canvas ? HandlerObject(hit.object, *hit.canvas) : nullptr;
    // Stands before the early return, so that a press on empty space ends the edit too. A press on
    // the edited field itself leaves it open.
    if (auto* field = Editing(); field && (!target || target != &field->GetObject())) field->EndEdit(false);
    if (!hit.canvas) return;
    SetHover(pointer, hit);
    // A widget that is not interactable is not selected, yet its handlers still receive the press
    // below.
    if (target)
        if (auto* selectable = target->GetComponent<Selectable>(); selectable && selectable->IsInteractable())
            SetSelected(selectable);
    Pointer p;
    p.canvas = hit.canvas->GetHandle();
    p.down = p.last = pixel;
    if (target) {
        p.target = target->GetHandle();
        p.dragsTarget = WantsDrag(*target);
        ForHandlers<PointerHandler>(*target, [&](PointerHandler& h) { h.OnPointerDown(hit.point); });
    }
    // Searched from the hit object rather than the target, so a press on plain content without a
    // handler can still scroll its list.
    if (hit.object)
        if (auto* scroll = hit.object->GetComponentInParent<ScrollView>()) p.scroll = scroll->GetHandle();
    S().pointers[pointer] = p;
}

void EventSystem::PointerMove(int pointer, glm::vec2 pixel) {
    S().pointer = pixel;
    auto found = S().pointers.find(pointer);
    if (found == S().pointers.end()) {
        // With no press recorded, only the mouse (a negative id) can hover.
        if (pointer < 0) SetHover(pointer, HitAt(pixel));
        return;
    }
    Pointer& p = found->second;
    glm::vec2 delta = pixel - p.last;
    p.last = pixel;
    glm::vec2 point = CanvasPoint(p.canvas, pixel);
    auto* target = Resolve<Object>(p.target);
    // A target that wants drags gets every move, even below the threshold. Returning here also
    // keeps the list around it from scrolling and leaves the hover as it was.
    if (p.dragsTarget && target) {
        ForHandlers<PointerHandler>(*target, [&](PointerHandler& h) { h.OnDrag(point); });
        return;
    }
    // Measured from the press point, not from the last move: three moves of 4 pixels in one
    // direction reach 4, 8 and 12, so the third starts the drag. Only that move's own 4 pixels go
    // to the scroll view, so the list doesn't jump.
    if (!p.dragging && glm::length(pixel - p.down) > DragThreshold) {
        p.dragging = true;
        // A drag over a list scrolls it and is no longer a press of the widget under it.
        if (target && Resolve<ScrollView>(p.scroll)) {
            // The widget is released now, and clearing the target keeps PointerUp from sending a
            // second release or a click.
            ForHandlers<PointerHandler>(*target, [&](PointerHandler& h) { h.OnPointerUp(point); });
            p.target = {};
        }
    }
    if (p.dragging)
        if (auto* scroll = Resolve<ScrollView>(p.scroll)) {
            auto* canvas = Resolve<Canvas>(p.canvas);
            float scale = canvas ? canvas->ScaleFactor() : 1;
            // Pixels become canvas units, with x reversed: at scale 2, a move of 6 right and 4 up
            // scrolls by (-3, 2).
            scroll->ScrollBy(glm::vec2(-delta.x, delta.y) / scale);
        }
    if (pointer < 0) SetHover(pointer, HitAt(pixel));
}

void EventSystem::PointerUp(int pointer, glm::vec2 pixel) {
    auto found = S().pointers.find(pointer);
    if (found == S().pointers.end()) return;
    // Copied and erased before any handler runs, so the record is gone whatever a handler does,
    // and p stays valid.
    Pointer p = found->second;
    S().pointers.erase(found);
    glm::vec2 point = CanvasPoint(p.canvas, pixel);
    if (auto* target = Resolve<Object>(p.target)) {
        ForHandlers<PointerHandler>(*target, [&](PointerHandler& h) { h.OnPointerUp(point); });
        Hit hit = HitAt(pixel);
        bool same = hit.canvas && HandlerObject(hit.object, *hit.canvas) == target;
        // A click needs the release to land on the object that took the press. A press that became
        // a drag gives none, unless the target handles drags itself.
        if (same && (!p.dragging || p.dragsTarget))
            ForHandlers<PointerHandler>(*target, [](PointerHandler& h) { h.OnPointerClick(); });
    }
    if (pointer >= 0) {
        // A finger leaves nothing hovered behind.
        SetHover(pointer, {});
        S().hover.erase(pointer);
    }
}

void EventSystem::Scroll(glm::vec2 pixel, float amount) {
    Hit hit = HitAt(pixel);
    if (!hit.object) return;
    if (auto* scroll = hit.object->GetComponentInParent<ScrollView>()) scroll->Wheel(amount);
}

// A field that has been disabled or hidden no longer counts as edited, although its handle stays
// stored.
TextField* EventSystem::Editing() {
    auto* field = Resolve<TextField>(S().editing);
    return field && field->IsActiveAndEnabled() ? field : nullptr;
}

void EventSystem::SetEditing(TextField* field) { S().editing = field ? field->GetHandle() : Handle{}; }

void EventSystem::TextInput(std::string_view utf8) {
    if (auto* field = Editing()) field->Insert(utf8);
}

void EventSystem::Edit(EditKey key) {
    auto* field = Editing();
    if (!field) return;
    switch (key) {
        case EditKey::Backspace:
            field->Backspace();
            break;
        case EditKey::Delete:
            field->DeleteForward();
            break;
        case EditKey::Left:
            field->MoveCaret(-1);
            break;
        case EditKey::Right:
            field->MoveCaret(1);
            break;
        case EditKey::Home:
            field->SetCaret(0);
            break;
        case EditKey::End:
            field->SetCaret(SIZE_MAX);
            break;
        case EditKey::Paste:
            field->Paste();
            break;
        case EditKey::Submit:
            field->EndEdit(true);
            break;
        case EditKey::Cancel:
            field->EndEdit(false);
            break;
    }
}

void EventSystem::Tick() {
    State& s = S();
    // Several canvases may tick in one frame; only the first call does the work, or directions
    // would repeat once per canvas.
    if (s.tickedFrame == Time::FrameCount()) return;
    s.tickedFrame = Time::FrameCount();
    for (Held& h : s.held)
        if (h.held && Time::UnscaledNow() >= h.next) {
            // Advances from the due time rather than from now, so late frames don't stretch the
            // rhythm. A direction held at 10.00 moves at once, then falls due at 10.45, 10.57 and
            // 10.69. At most one repeat per source happens in a tick.
            h.next += RepeatInterval;
            Move(h.direction);
        }
}

void EventSystem::HoldDirection(int source, bool held, MoveDirection direction) {
    // A source outside the range shares the nearest slot instead of indexing past the array.
    Held& h = S().held[std::clamp(source, 0, HoldSources - 1)];
    if (!held) {
        h.held = false;
        return;
    }
    // Repeated reports of the same direction must not restart the delay or move again; a changed
    // direction does both.
    if (h.held && h.direction == direction) return;
    h.held = true;
    h.direction = direction;
    h.next = Time::UnscaledNow() + RepeatDelay;
    Move(direction);
}

// Replaces the whole state without calling handlers, so hovered objects get no exit and pressed
// ones no release.
void EventSystem::Reset() { S() = State{}; }

}  // namespace Engine
