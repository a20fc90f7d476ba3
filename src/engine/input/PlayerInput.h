#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Handlers wired in content for one action, called for its started, performed and cancelled.
struct PlayerInputActionEvent {
    std::string actionName;  ///< "Action" or "Map/Action".
    Event<const InputActionContext&> event;
    static void Describe(Schema<PlayerInputActionEvent>& type);
};

/// Owns a player's actions: enables the default map while enabled, calls the handlers of each
/// action with its contexts, and reports the control scheme when it is enabled and whenever the
/// device in use changes it (before that frame's actions are handled).
class PlayerInput : public Component {
public:
    static void Describe(Schema<PlayerInput>& type);

    const std::shared_ptr<InputActionAsset>& Actions() const { return _actions; }
    void SetActions(std::shared_ptr<InputActionAsset> actions);
    /// The scheme in use; before any input, the default scheme (or the first).
    const std::string& CurrentControlScheme() const { return _currentScheme; }
    InputActionMap* CurrentActionMap() const;
    /// Disables the current map and enables another.
    void SwitchCurrentActionMap(const std::string& name);
    /// The handlers of an action (created when absent), for code that subscribes.
    Event<const InputActionContext&>& ActionEvent(const std::string& actionName);
    Event<std::string>& ControlsChanged() { return _controlsChanged; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeviceChanged(InputDevice device);
    void Subscribe();
    void Forward(const InputAction& action, const InputActionContext& context);

    std::shared_ptr<InputActionAsset> _actions;
    std::string _defaultMap;     ///< Empty: every map.
    std::string _defaultScheme;  ///< Empty: the asset's first.
    std::vector<PlayerInputActionEvent> _actionEvents;
    Event<std::string> _controlsChanged;
    std::string _currentMap;
    std::string _currentScheme;
    std::vector<std::shared_ptr<InputAction>> _subscribed;
};

}  // namespace Engine
