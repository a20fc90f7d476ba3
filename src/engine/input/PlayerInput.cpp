/*
 * Connects a player's input actions to handlers and keeps track of the action map and control
 * scheme in use. Enabling picks a scheme, subscribes Forward to the actions of every map, and
 * enables the current map, or the whole asset when there is none. From then on each action's
 * events go through Forward to the entries whose names match. Disabling undoes this in an order
 * that lets handlers hear the last cancellations.
 */
#include "engine/input/PlayerInput.h"

#include "engine/input/Input.h"

namespace Engine {

void PlayerInputActionEvent::Describe(Schema<PlayerInputActionEvent>& type) {
    type.Field("actionName", &PlayerInputActionEvent::actionName)
        .Field("event", &PlayerInputActionEvent::event);
}

void PlayerInput::Describe(Schema<PlayerInput>& type) {
    type.Field("_actions", &PlayerInput::_actions)
        .Field("_defaultMap", &PlayerInput::_defaultMap)
        .Field("_defaultScheme", &PlayerInput::_defaultScheme)
        .Field("_actionEvents", &PlayerInput::_actionEvents)
        .Field("_controlsChanged", &PlayerInput::_controlsChanged);
}

void PlayerInput::SetActions(std::shared_ptr<InputActionAsset> actions) {
    bool active = IsActiveAndEnabled();
    // The old asset must be unsubscribed and disabled while _actions still points to it; enabling
    // again then hooks up the new one. The current map's name is kept and looked up in the new
    // asset.
    if (active) OnDisable();
    _actions = std::move(actions);
    if (active) OnEnable();
}

InputActionMap* PlayerInput::CurrentActionMap() const {
    return _actions && !_currentMap.empty() ? _actions->FindActionMap(_currentMap) : nullptr;
}

void PlayerInput::SwitchCurrentActionMap(const std::string& name) {
    if (!_actions) return;
    if (auto* map = CurrentActionMap()) map->Disable();
    // The name is kept even when no map bears it. CurrentActionMap then gives null, and OnDisable
    // falls back to disabling the whole asset.
    _currentMap = name;
    if (auto* map = CurrentActionMap())
        map->Enable();
    else
        Log::Warning(fmt::format("no action map '{}'", name), this);
}

Event<const InputActionContext&>& PlayerInput::ActionEvent(const std::string& actionName) {
    for (auto& entry : _actionEvents)
        if (entry.actionName == actionName) return entry.event;
    // The returned reference points into the vector, and adding another name can move its entries,
    // so use it at once rather than keep it.
    _actionEvents.push_back({actionName, {}});
    return _actionEvents.back().event;
}

void PlayerInput::OnEnable() {
    if (!_actions) return;
    Input::Attach();
    // A scheme from an earlier enable is kept; otherwise the default is taken, then the asset's
    // first. A scheme that fits the last used device overrides them all.
    if (_currentScheme.empty())
        _currentScheme = !_defaultScheme.empty()       ? _defaultScheme
                         : _actions->Schemes().empty() ? std::string()
                                                       : _actions->Schemes().front().name;
    if (std::string scheme = _actions->SchemeFor(Input::LastDevice()); !scheme.empty())
        _currentScheme = scheme;
    Input::DeviceChanged().Add(this, &PlayerInput::OnDeviceChanged);
    Subscribe();
    // The default applies while no map has been chosen, so disabling and enabling again returns to
    // the map last switched to.
    if (_currentMap.empty() && !_defaultMap.empty()) _currentMap = _defaultMap;
    if (auto* map = CurrentActionMap())
        map->Enable();
    else
        _actions->Enable();
    // Listeners learn the scheme in use at once, not only at the next change of device.
    if (!_currentScheme.empty()) _controlsChanged.Raise(_currentScheme);
}

void PlayerInput::OnDisable() {
    // The map goes first, so that its handlers still hear what it cancels.
    if (_actions) {
        if (auto* map = CurrentActionMap())
            map->Disable();
        else
            _actions->Disable();
    }
    Input::DeviceChanged().RemoveAll(this);
    for (auto& action : _subscribed) {
        action->Started().RemoveAll(this);
        action->Performed().RemoveAll(this);
        action->Cancelled().RemoveAll(this);
    }
    _subscribed.clear();
}

void PlayerInput::Subscribe() {
    for (auto& map : _actions->Maps())
        for (auto& action : map->Actions()) {
            // The handler holds a raw pointer; the shared pointer stored in _subscribed keeps the
            // action alive until OnDisable has removed the handler.
            const InputAction* target = action.get();
            auto forward = [this, target](const InputActionContext& context) { Forward(*target, context); };
            action->Started().Add(this, forward);
            action->Performed().Add(this, forward);
            action->Cancelled().Add(this, forward);
            _subscribed.push_back(action);
        }
}

void PlayerInput::Forward(const InputAction& action, const InputActionContext& context) {
    for (auto& entry : _actionEvents) {
        std::string_view name = entry.actionName;
        // An entry "Jump" matches an action of that name in any map, while "Player/Jump" must
        // resolve to this very action, so a Jump in another map is skipped.
        if (auto slash = name.find('/'); slash != std::string_view::npos) {
            auto* map = _actions->FindActionMap(name.substr(0, slash));
            if (!map || map->FindAction(name.substr(slash + 1)).get() != &action) continue;
        } else if (name != action.Name()) {
            continue;
        }
        entry.event.Raise(context);
    }
}

void PlayerInput::OnDeviceChanged(InputDevice device) {
    std::string scheme = _actions ? _actions->SchemeFor(device) : std::string();
    // A device without a scheme leaves the current one in place, and listeners are called for real
    // changes alone.
    if (scheme.empty() || scheme == _currentScheme) return;
    _currentScheme = scheme;
    _controlsChanged.Raise(_currentScheme);
}

}  // namespace Engine
