/*
 * Keeps a checkmark graphic in step with an on/off state; pressing flips the state, and the event
 * is raised only when SetIsOn really changes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    _onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::SetCheckmark(Graphic* graphic) {
    _checkmark = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (auto* check = _checkmark.Get()) check->SetEnabled(_isOn);
}

}  // namespace Engine
