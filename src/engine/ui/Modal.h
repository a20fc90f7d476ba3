#pragma once
#include "engine/render/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

class Canvas;
class Selectable;

/// A panel that takes all navigation and pointer input of its canvas while it is open (its
/// object active): it selects its first widget on opening and gives the selection back on
/// closing. Cancel (Escape, gamepad B) raises its event; content usually wires it to closing.
class Modal : public Component {
public:
    static void Describe(Schema<Modal>& type);
    Event<>& OnCancel() { return _onCancel; }
    Selectable* FirstSelected() const { return _firstSelected.Get(); }
    void SetFirstSelected(Selectable* selectable) { _firstSelected = selectable; }
    /// Hides the panel's object.
    void Close();

private:
    friend class Canvas;
    void SelectFirst(Canvas& canvas);
    void OnEnable() override;
    void OnDisable() override;

    Ref<Selectable> _firstSelected;
    Event<> _onCancel;
    Handle _previous;  ///< Selected before opening.
    Handle _canvas;
    bool _selectPending = false;
};

}  // namespace Engine
