#pragma once
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;

/// An on/off switch; its check graphic shows while it is on.
class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& type);
    bool IsOn() const { return _isOn; }
    /// Sets the state and tells the listeners when it changed.
    void SetIsOn(bool on);
    /// Sets the state without telling anyone (a screen showing stored settings).
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return _onValueChanged; }
    void SetCheckmark(Graphic* graphic);

protected:
    void Press() override { SetIsOn(!_isOn); }
    void Start() override { ShowState(); }

private:
    void ShowState();
    bool _isOn = false;
    Ref<Graphic> _checkmark;
    Event<bool> _onValueChanged;
};

}  // namespace Engine
