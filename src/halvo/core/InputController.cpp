/*
 * Turns the actions of the input asset into the hub's own events, which the game, the console
 * model and the shell listen to. OnEnable looks the actions up and subscribes, and each action
 * handler passes its value through Raise, which leaves out the running game while the home menu
 * has the input. Movement can also be polled and follows the same rule. A second finger starts a
 * pinch that runs as a task, one step per frame, until ZoomEnd changes the generation it was
 * started with.
 */
#include "halvo/core/InputController.h"

#include "engine/host/Haptics.h"
#include "engine/input/GamepadRumble.h"
#include "engine/scene/Object.h"
#include "halvo/core/CartridgeController.h"
#include "halvo/core/HalvoController.h"

namespace Halvo {
namespace {

/// The menu's input: while it is open, and for the press that closes it.
bool MenuOpen() {
    auto* shell = HalvoController::Instance.Get();
    return shell && (shell->HomeMenuOpen() || shell->HomeMenuJustClosed());
}

template <class T>
void Raise(const Engine::Event<T>& event, T value) {
    // With the menu open the event still reaches listeners outside the game, so the console
    // model's buttons keep moving while the game hears nothing.
    if (MenuOpen())
        event.RaiseWhere([](const Engine::Entity* owner) { return !InputController::InGame(owner); }, value);
    else
        event.Raise(value);
}

void Button(const Engine::InputActionContext& context, Engine::Event<bool>& event,
            Engine::HapticPulse pulse) {
    // Performed counts as the press and Cancelled as the release. An event without listeners
    // returns here, so it gives no haptic pulse either.
    if (event.Empty() || context.Started()) return;
    if (context.Performed()) {
        Raise(event, true);
        Engine::Haptics::Pulse(pulse);
    } else if (context.Cancelled()) {
        Raise(event, false);
    }
}

}  // namespace

// Tells whether a listener belongs to the running game: its root object, anything below it, or a
// component on one of these. With no game loaded the answer is false for everyone, so Raise then
// leaves nobody out.
bool InputController::InGame(const Engine::Entity* owner) {
    auto* shell = HalvoController::Instance.Get();
    CartridgeController* cartridge = shell ? shell->Cartridge() : nullptr;
    Engine::Object* game = cartridge ? cartridge->Game() : nullptr;
    if (!game || !owner) return false;
    const Engine::Object* object = dynamic_cast<const Engine::Object*>(owner);
    if (auto* component = dynamic_cast<const Engine::Component*>(owner)) object = &component->GetObject();
    return object && (object == game || object->IsDescendantOf(*game));
}

void InputController::Describe(Engine::Schema<InputController>& type) {
    type.Field("_inputAsset", &InputController::_inputAsset);
}

glm::vec2 InputController::Movement() const {
    // A poll does not say who is asking, so every caller reads zero while the menu has the input,
    // not only the game.
    if (MenuOpen() || !_moveAction) return glm::vec2(0);
    return _moveAction->ReadValue<glm::vec2>();
}

void InputController::OnEnable() {
    if (!_inputAsset) return;
    auto find = [&](const char* name) { return _inputAsset->FindAction(name); };
    _moveAction = find("Move");
    _jumpAction = find("Jump");
    _runAction = find("Run");
    _shoulderRAction = find("ShoulderR");
    _shoulderLAction = find("ShoulderL");
    _pauseAction = find("Select");
    _homeAction = find("Home");
    _quitAction = find("Quit");
    _primaryFinger = find("PrimaryFingerPosition");
    _secondaryFinger = find("SecondaryFingerPosition");
    _touchAction = find("SecondaryTouchContact");
    _inputAsset->Enable();
    Subscribe(true);
}

void InputController::OnDisable() {
    // Leaving the actions also cuts off the event that would end a pinch, so the pinch is ended
    // here by hand.
    Subscribe(false);
    ZoomEnd();
}

void InputController::Subscribe(bool on) {
    using Handler = void (InputController::*)(const Engine::InputActionContext&);
    // Joins or leaves one action, and skips an action that is null. Only Move asks for the started
    // phase too; the buttons need just press and release, and Button ignores the started phase
    // anyway.
    auto both = [&](const std::shared_ptr<Engine::InputAction>& action, Handler handler, bool everyPhase) {
        if (!action) return;
        auto join = [&](Engine::InputAction::Handler& event) {
            if (on)
                event.Add(this, handler);
            else
                event.Remove(this, handler);
        };
        if (everyPhase) join(action->Started());
        join(action->Performed());
        join(action->Cancelled());
    };
    both(_moveAction, &InputController::Move, true);
    both(_jumpAction, &InputController::Jump, false);
    both(_runAction, &InputController::Run, false);
    both(_shoulderRAction, &InputController::ShoulderR, false);
    both(_shoulderLAction, &InputController::ShoulderL, false);
    both(_pauseAction, &InputController::Pause, false);
    both(_homeAction, &InputController::Home, false);
    both(_quitAction, &InputController::Quit, false);
    if (_touchAction) {
        if (on) {
            _touchAction->Started().Add(this, [this](const Engine::InputActionContext&) { ZoomStart(); });
            _touchAction->Cancelled().Add(this, [this](const Engine::InputActionContext&) { ZoomEnd(); });
        } else {
            // The lambdas above cannot be named again for removal, so they are taken out by their
            // owner.
            _touchAction->Started().RemoveAll(this);
            _touchAction->Cancelled().RemoveAll(this);
        }
    }
}

void InputController::Move(const Engine::InputActionContext& context) {
    if (_move.Empty()) return;
    Raise(_move, context.ReadValue<glm::vec2>());
}

void InputController::Jump(const Engine::InputActionContext& c) {
    Button(c, _jump, Engine::HapticPulse::ShortVibrate);
}
void InputController::Run(const Engine::InputActionContext& c) {
    Button(c, _run, Engine::HapticPulse::ShortVibrate);
}
void InputController::ShoulderR(const Engine::InputActionContext& c) {
    Button(c, _shoulderR, Engine::HapticPulse::ShortVibrate);
}
void InputController::ShoulderL(const Engine::InputActionContext& c) {
    Button(c, _shoulderL, Engine::HapticPulse::ShortVibrate);
}
void InputController::Pause(const Engine::InputActionContext& c) {
    Button(c, _pause, Engine::HapticPulse::ShortVibrate);
}
void InputController::Home(const Engine::InputActionContext& c) {
    Button(c, _home, Engine::HapticPulse::Success);
}
void InputController::Quit(const Engine::InputActionContext& c) {
    Button(c, _quit, Engine::HapticPulse::ShortVibrate);
}

// Empties the gameplay events for every listener, not just for the old game, so others who still
// need them must join again. Home and quit are left out on purpose of this call's callers: the
// shell's own handler that opens the menu sits on the home event and is added only at boot.
void InputController::ClearInputs() {
    _move.Clear();
    _jump.Clear();
    _run.Clear();
    _shoulderR.Clear();
    _shoulderL.Clear();
    _pause.Clear();
}

void InputController::Rumble(float duration, float intensity) {
    Engine::Tasks::Adopt(Engine::RumbleGamepad(duration, intensity, [intensity] {
        if (intensity < LightBelow)
            Engine::Haptics::Pulse(Engine::HapticPulse::Light);
        else if (intensity > LightBelow && intensity < HeavyAbove)
            Engine::Haptics::Pulse(Engine::HapticPulse::Medium);
        else if (intensity > HeavyAbove)
            Engine::Haptics::Pulse(Engine::HapticPulse::Heavy);
    }));
}

void InputController::ZoomStart() {
    auto* shell = HalvoController::Instance.Get();
    // Pinching belongs to the home menu, and a second start during a pinch is ignored, so one loop
    // at most drives the zoom.
    if (!shell || !shell->HomeMenuOpen() || _pinching) return;
    _pinching = true;
    Engine::Component::Run(Pinch(++_pinchGeneration));
}

void InputController::ZoomEnd() {
    _pinching = false;
    // The new number is what stops the running loop at its next check. The flag alone would not
    // do: if a new pinch began before the old loop woke, the flag would be true again and both
    // loops would run.
    ++_pinchGeneration;
    _touchZoom = 0;
}

Engine::Task<void> InputController::Pinch(int generation) {
    float previous = 0;
    while (generation == _pinchGeneration) {
        // The value holds for one frame and gives only a direction. Fingers going from 100 to 120
        // apart give -1, staying at 120 gives 0, and closing from 120 to 90 gives 1.
        _touchZoom = 0;
        glm::vec2 a = _primaryFinger ? _primaryFinger->ReadValue<glm::vec2>() : glm::vec2(0);
        glm::vec2 b = _secondaryFinger ? _secondaryFinger->ReadValue<glm::vec2>() : glm::vec2(0);
        float d = glm::distance(a, b);
        if (previous < d) _touchZoom = -1;
        if (previous > d) _touchZoom = 1;
        previous = d;
        co_await Engine::NextFrame();
    }
}

}  // namespace Halvo
