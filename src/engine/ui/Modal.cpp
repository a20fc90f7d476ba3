#include "engine/ui/Modal.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Engine {

void Modal::Close() { GetObject().SetActive(false); }

void Modal::OnEnable() {
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    _canvas = canvas->GetHandle();
    Selectable* previous = canvas->Selected();
    _previous = previous ? previous->GetHandle() : Handle{};
    canvas->PushModal(*this);
    // The panel's widgets wake after it; the canvas selects among them once they have.
    _selectPending = true;
}

void Modal::SelectFirst(Canvas& canvas) {
    _selectPending = false;
    if (Selectable* first = canvas.FirstSelectable())
        EventSystem::SetSelected(first);
    else
        canvas.SetSelected(nullptr);
}

void Modal::OnDisable() {
    auto* canvas = dynamic_cast<Canvas*>(Entity::Resolve(_canvas));
    if (!canvas) return;
    canvas->RemoveModal(*this);
    auto* previous = dynamic_cast<Selectable*>(Entity::Resolve(_previous));
    auto reachable = canvas->Selectables();
    bool canReturn = previous && std::find(reachable.begin(), reachable.end(), previous) != reachable.end();
    Selectable* selected = canvas->Selected();
    // Only a selection that was inside the closing panel is handed back.
    if (!selected || selected->GetObject().IsDescendantOf(GetObject()) ||
        &selected->GetObject() == &GetObject())
        canvas->SetSelected(canReturn ? previous : canvas->FirstSelectable());
}

}  // namespace Engine
