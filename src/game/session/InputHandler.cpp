/*
 * Turns action events into calls on the callback lists and lets other code poll the same actions.
 * OnEnable looks the actions up and notes the input phase count, and the button events then pass
 * through Press. Press uses that count to recognise presses that were already down and keeps them
 * in _heldOver until they are cancelled. IsPressed reads the same list, so polling and callbacks
 * agree on which presses to hide.
 */
#include "game/session/InputHandler.h"

#include <algorithm>

#include "engine/input/GamepadRumble.h"
#include "engine/input/Input.h"
#include "game/session/CharacterStick.h"

using Engine::InputActionContext;

namespace {

/// A press performed in the first input phase after the handler woke was already down when the
/// scene opened: the confirm that started a run, still held as the run begins.
constexpr uint64_t HeldOverPhases = 1;

template <class... Args>
void Empty(Engine::Event<Args...>& list) {
    list.Clear();
    list.Actions().clear();
}

// A null action reads as zero, so Movement and Aiming can be polled before OnEnable or with no
// InputAsset.
glm::vec2 ValueOf(const std::shared_ptr<Engine::InputAction>& action) {
    return action ? action->ReadValue<glm::vec2>() : glm::vec2(0);
}

}  // namespace

void InputHandler::Describe(Engine::Schema<InputHandler>& type) {
    type.Field("_move", &InputHandler::_move)
        .Field("_aim", &InputHandler::_aim)
        .Field("_fire", &InputHandler::_fire)
        .Field("_altFire", &InputHandler::_altFire)
        .Field("_run", &InputHandler::_run)
        .Field("_shoulderR", &InputHandler::_shoulderR)
        .Field("_shoulderL", &InputHandler::_shoulderL)
        .Field("_select", &InputHandler::_select)
        .Field("_home", &InputHandler::_home)
        .Field("_quit", &InputHandler::_quit)
        .Field("_menuBack", &InputHandler::_menuBack)
        .Field("_menuOk", &InputHandler::_menuOk)
        .Field("InputAsset", &InputHandler::InputAsset)
        .Field("MouseInUse", &InputHandler::MouseInUse)
        .Operation("Move", &InputHandler::Move)
        .Operation("Aim", &InputHandler::Aim)
        .Operation("Fire", &InputHandler::Fire)
        .Operation("AltFire", &InputHandler::AltFire)
        .Operation("Run", &InputHandler::Run)
        .Operation("ShoulderR", &InputHandler::ShoulderR)
        .Operation("ShoulderL", &InputHandler::ShoulderL)
        .Operation("Select", &InputHandler::Select)
        .Operation("Home", &InputHandler::Home)
        .Operation("MenuBack", &InputHandler::MenuBack)
        .Operation("MenuOk", &InputHandler::MenuOk)
        .Operation("Quit", &InputHandler::Quit)
        .Operation("NewDeviceDetected", &InputHandler::NewDeviceDetected)
        .Operation("ClearInputs", &InputHandler::ClearInputs);
}

void InputHandler::OnEnable() {
    // Each enabling opens a new held-over window and forgets the presses kept from the previous
    // one.
    _wokeAt = Engine::Input::UpdateCount();
    _heldOver.clear();
    // Without an InputAsset every lookup gives null, which ValueOf and IsPressed accept.
    auto find = [&](const char* name) { return InputAsset ? InputAsset->FindAction(name) : nullptr; };
    _moveAction = find("Move");
    if (_moveAction) _moveAction->Enable();
    _aimAction = find("Aim");
    if (_aimAction) _aimAction->Enable();
    FireAction = find("Fire");
    AltFireAction = find("AltFire");
    RunAction = find("Run");
    ShoulderRAction = find("ShoulderR");
    ShoulderLAction = find("ShoulderL");
    SelectAction = find("Select");
    // HomeAction is looked up as "Jump", whereas the other lookups use the field's own name.
    HomeAction = find("Jump");
    MenuBackAction = find("MenuBack");
    MenuOkAction = find("MenuOk");
}

// Compares addresses only; the stored pointers are not dereferenced.
bool InputHandler::HeldOver(const Engine::InputAction* action) const {
    return std::find(_heldOver.begin(), _heldOver.end(), action) != _heldOver.end();
}

bool InputHandler::IsPressed(const std::shared_ptr<Engine::InputAction>& action) const {
    return action && action->IsPressed() && !HeldOver(action.get());
}

void InputHandler::Press(const Engine::Event<bool>& list, const InputActionContext& context) {
    // If the handler woke at count 500, a press performed at 500 or 501 is held over, and one at
    // 502 reaches the list.
    if (context.Performed() && context.action && Engine::Input::UpdateCount() <= _wokeAt + HeldOverPhases) {
        if (!HeldOver(context.action)) _heldOver.push_back(context.action);
        return;
    }
    // The release that ends a held-over press is swallowed too, so listeners get no false without
    // an earlier true. The press after that goes through.
    if (HeldOver(context.action)) {
        if (context.Cancelled()) std::erase(_heldOver, context.action);
        return;
    }
    // Tested only after the held-over bookkeeping, because IsPressed needs _heldOver filled even
    // when nobody has joined this list.
    if (list.Empty()) return;
    if (context.Performed())
        list.Raise(true);
    else if (context.Cancelled())
        list.Raise(false);
}

glm::vec2 InputHandler::Movement() const { return ValueOf(_moveAction); }
glm::vec2 InputHandler::Aiming() const { return ValueOf(_aimAction); }

// Stick values skip Press: they are passed on in whatever phase the event has, and no held-over
// filter applies to them.
void InputHandler::Move(const InputActionContext& context) {
    if (!_move.Empty()) _move.Raise(context.ReadValue<glm::vec2>());
}
void InputHandler::Aim(const InputActionContext& context) {
    if (!_aim.Empty()) _aim.Raise(context.ReadValue<glm::vec2>());
}
void InputHandler::Fire(const InputActionContext& context) { Press(_fire, context); }
void InputHandler::AltFire(const InputActionContext& context) { Press(_altFire, context); }
void InputHandler::Run(const InputActionContext& context) { Press(_run, context); }
void InputHandler::ShoulderR(const InputActionContext& context) { Press(_shoulderR, context); }
void InputHandler::ShoulderL(const InputActionContext& context) { Press(_shoulderL, context); }
void InputHandler::Select(const InputActionContext& context) { Press(_select, context); }
void InputHandler::Home(const InputActionContext& context) { Press(_home, context); }
void InputHandler::MenuBack(const InputActionContext& context) { Press(_menuBack, context); }
void InputHandler::MenuOk(const InputActionContext& context) { Press(_menuOk, context); }
void InputHandler::Quit(const InputActionContext& context) { Press(_quit, context); }

// An exact, case-sensitive match; any other scheme name switches MouseInUse off.
void InputHandler::NewDeviceDetected(std::string scheme) { MouseInUse = scheme == "MouseKeyboard"; }

void InputHandler::ClearInputs() {
    Empty(_move);
    Empty(_fire);
    Empty(_run);
    Empty(_shoulderR);
    Empty(_shoulderL);
    Empty(_select);
}

void InputHandler::Rumble(float duration, float intensity) {
    // Rumble is static and has no component to run the task on, so the task is handed to
    // Engine::Tasks.
    Engine::Tasks::Adopt(Engine::RumbleGamepad(duration, intensity));
}

void RegisterInputHandlerTypes() {
    Engine::TypeRegistry::Component<InputHandler>("InputHandler");
    Engine::TypeRegistry::Component<Morvanthel::CharacterStick>("CharacterStick");
}
