/*
 * Gathers SDL events into the one shared InputState and, once per update, lets the input action
 * assets read it. Attach registers an event hook that passes events to Feed, and an input phase
 * that calls Update. Feed changes keys, buttons, touches and gamepads as events arrive. Update
 * then raises the controls phase, reports a change of device, updates the tracked assets and ends
 * with EndFrame, which clears what lasts for one update only. Finger positions, mouse deltas and
 * stick axes are stored with y up, so SDL's downward y is flipped on the way in.
 */
#include "engine/input/Input.h"

#include "engine/host/App.h"
#include "engine/host/PlatformEvents.h"
#include "engine/input/InputState.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// How far a stick or trigger must move before it counts as the player using that gamepad.
constexpr float GamepadUseThreshold = 0.3f;
constexpr float AxisRange = 32767.0f;

}  // namespace

InputState& InputState::Get() {
    static InputState state;
    return state;
}

// Without an open window the stored screen size stands in: on a screen 720 high, y 100 becomes
// 620.
glm::vec2 InputState::ToScreen(float x, float y) const {
    if (App::Get().IsOpen()) return App::Get().WindowToScreen({x, y});
    return {x, screenSize.y - y};
}

void InputState::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key counts as one press.
            if (event.key.repeat) break;
            keys[event.key.keysym.scancode].Press();
            UseDevice(InputDevice::Keyboard);
            break;
        case SDL_KEYUP:
            keys[event.key.keysym.scancode].Release();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events from touches; taking them would count one finger as both
            // mouse and touch.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button < mouseButtons.size()) {
                auto& button = mouseButtons[event.button.button];
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    button.Press();
                    UseDevice(InputDevice::Mouse);
                } else {
                    button.Release();
                }
            }
            mousePosition = ToScreen(float(event.button.x), float(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mousePosition = ToScreen(float(event.motion.x), float(event.motion.y));
            mouseDelta += glm::vec2(float(event.motion.xrel), -float(event.motion.yrel));
            UseDevice(InputDevice::Mouse);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            scroll += glm::vec2(event.wheel.preciseX, event.wheel.preciseY) *
                      (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            UseDevice(InputDevice::Mouse);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FingerEvent(event.tfinger);
            break;
        // Here which is a device index, while in the removal event it is the instance id.
        case SDL_CONTROLLERDEVICEADDED:
            AddGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            GamepadButtonEvent(event.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION:
            GamepadAxisEvent(event.caxis);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while another window has focus never reach us.
                for (auto& [code, key] : keys) key.Release();
                for (auto& button : mouseButtons) button.Release();
                focusChanged.Raise(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focusChanged.Raise(true);
            }
            break;
        default:
            break;
    }
}

// Follows a finger from down to up, matching by touch device and finger id together. A lifted
// finger stays in the list marked as ended until EndFrame, so the update still sees where it left.
void InputState::FingerEvent(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // made by the platform from mouse input
    glm::vec2 size = Input::ScreenSize();
    // SDL gives 0..1 from the top: y 0.25 on a screen 800 high becomes 600.
    glm::vec2 position(e.x * size.x, (1 - e.y) * size.y);
    auto it = std::find_if(touches.begin(), touches.end(), [&](const TouchPoint& t) {
        return t.touchId == e.touchId && t.fingerId == e.fingerId && !t.ended;
    });
    if (e.type == SDL_FINGERDOWN) {
        if (it == touches.end()) {
            TouchPoint touch;
            touch.touchId = e.touchId;
            touch.fingerId = e.fingerId;
            touch.startPosition = position;
            touch.began = true;
            touches.push_back(touch);
            it = touches.end() - 1;
        }
        it->position = position;
        UseDevice(InputDevice::Touch);
        return;
    }
    if (it == touches.end()) return;
    it->position = position;
    if (e.type == SDL_FINGERUP) it->ended = true;
}

void InputState::AddGamepad(int deviceIndex) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || Gamepad::Find(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(fmt::format("gamepad {} could not be opened: {}", deviceIndex, SDL_GetError()));
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    // The Gamepad takes over the handle and closes it in its destructor. SDL may know no name,
    // hence the fallback.
    auto& pad = *gamepads.emplace_back(std::make_unique<Gamepad>(id, controller, name ? name : "Gamepad"));
    // Plugging in makes a pad current only when there is none; otherwise using it does.
    if (currentGamepad < 0) currentGamepad = id;
    if (hapticsPaused) pad._paused = true;
    connected.Raise(id);
}

void InputState::RemoveGamepad(int instanceId) {
    auto it = std::find_if(gamepads.begin(), gamepads.end(), [&](auto& p) { return p->Id() == instanceId; });
    if (it == gamepads.end()) return;
    // The pad is gone: its motor state goes with it, so nothing keeps rumbling a stale handle.
    gamepads.erase(it);
    // The erase above destroyed the pad, so only ids are used from here on. The most recently
    // added pad left takes over, or -1 when there is none.
    if (currentGamepad == instanceId) currentGamepad = gamepads.empty() ? -1 : gamepads.back()->Id();
    disconnected.Raise(instanceId);
}

// A press sets the button and notes that it began in this update; a release in the same update
// marks a tap. Without _tapped, a press and release between two updates would leave _buttons false
// and go unseen.
void InputState::GamepadButtonEvent(const SDL_ControllerButtonEvent& e) {
    Gamepad* pad = Gamepad::Find(e.which);
    if (!pad || e.button >= size_t(GamepadButton::Count)) return;
    if (e.state == SDL_PRESSED) {
        if (!pad->_buttons[e.button]) pad->_pressedSinceUpdate[e.button] = true;
        pad->_buttons[e.button] = true;
        currentGamepad = pad->Id();
        UseDevice(InputDevice::Gamepad);
    } else {
        if (pad->_buttons[e.button] && pad->_pressedSinceUpdate[e.button]) pad->_tapped[e.button] = true;
        pad->_buttons[e.button] = false;
    }
}

void InputState::GamepadAxisEvent(const SDL_ControllerAxisEvent& e) {
    Gamepad* pad = Gamepad::Find(e.which);
    if (!pad || e.axis >= size_t(GamepadAxis::Count)) return;
    float value = glm::clamp(float(e.value) / AxisRange, -1.0f, 1.0f);
    // SDL reports a stick pushed up as negative: -16384 becomes about 0.5.
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTY || e.axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
    if (e.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) value = glm::max(value, 0.0f);
    pad->_axes[e.axis] = value;
    // Small values are stored but do not switch devices, so a slightly drifting stick cannot take
    // over from the keyboard.
    if (std::abs(value) > GamepadUseThreshold) {
        currentGamepad = pad->Id();
        UseDevice(InputDevice::Gamepad);
    }
}

// Must run after everything that reads this update's input. Held state, such as _buttons, the axes
// and on-screen values, carries over; taps, mouse movement, scroll and the began marks do not.
void InputState::EndFrame() {
    for (auto& [code, key] : keys) key.EndFrame();
    for (auto& button : mouseButtons) button.EndFrame();
    for (auto& pad : gamepads) {
        pad->_pressedSinceUpdate.fill(false);
        pad->_tapped.fill(false);
        pad->SendMotors(true);
    }
    for (auto& [name, control] : onScreen) control.tapped = false;
    mouseDelta = scroll = glm::vec2(0);
    for (auto& touch : touches)
        if (touch.ended) std::erase(claimedTouches, std::pair(touch.touchId, touch.fingerId));
    std::erase_if(touches, [](const TouchPoint& t) { return t.ended; });
    for (auto& touch : touches) touch.began = false;
}

void InputState::CloseAll() {
    gamepads.clear();
    currentGamepad = -1;
}

// ---- Input ------------------------------------------------------------------------------------

void Input::Attach() {
    auto& state = InputState::Get();
    // The state holds only a weak pointer; the registered lambda owns the token. While the lambda
    // lives nothing is added twice, and once it is destroyed the token expires and the next Attach
    // registers anew.
    if (state.phaseToken.expired()) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
            SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        auto token = std::make_shared<int>(0);
        state.phaseToken = token;
        World::Get().Phases().input.push_back([token] { Input::Update(); });
    }
    if (state.hookToken.expired()) {
        auto token = std::make_shared<int>(0);
        state.hookToken = token;
        Platform::AddEventHook([token](const SDL_Event& event) { InputState::Get().Feed(event); });
    }
}

void Input::PumpEvents() {
    Attach();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Platform::DispatchEvent(event);
}

void Input::Update() {
    auto& state = InputState::Get();
    ++state.updates;
    // Comes before the assets, so on-screen controls set by a handler here are read in the same
    // update.
    state.controlsPhase.Raise();
    // Compared once per update: going from keyboard to mouse and back in between raises nothing.
    if (state.lastDevice != state.reportedDevice) {
        state.reportedDevice = state.lastDevice;
        state.deviceChanged.Raise(state.lastDevice);
    }
    std::erase_if(state.assets, [](auto& weak) { return weak.expired(); });
    // Walks a copy, because an asset's Update may lead to Track, whose push_back would invalidate
    // the iterators.
    auto assets = state.assets;
    for (auto& weak : assets)
        if (auto asset = weak.lock()) asset->Update(state.lastDevice);
    state.EndFrame();
}

void Input::Reset() {
    auto& state = InputState::Get();
    auto phaseToken = state.phaseToken;
    auto hookToken = state.hookToken;
    state.CloseAll();
    state = InputState();
    // The hook and phase are still registered, so their tokens are carried over; losing them would
    // make the next Attach register a second pair.
    state.phaseToken = phaseToken;
    state.hookToken = hookToken;
}

uint64_t Input::UpdateCount() { return InputState::Get().updates; }
InputDevice Input::LastDevice() { return InputState::Get().lastDevice; }
void Input::SetLastDevice(InputDevice device) { InputState::Get().lastDevice = device; }
Event<InputDevice>& Input::DeviceChanged() { return InputState::Get().deviceChanged; }
Event<bool>& Input::FocusChanged() { return InputState::Get().focusChanged; }
glm::vec2 Input::ScreenSize() {
    if (App::Get().IsOpen()) return App::Get().ScreenSize();
    return InputState::Get().screenSize;
}
void Input::SetScreenSize(glm::vec2 size) { InputState::Get().screenSize = size; }
glm::vec2 Input::MousePosition() { return InputState::Get().mousePosition; }
bool Input::IsMouseButtonDown(MouseButton button) {
    return InputState::Get().mouseButtons[size_t(button)].down;
}
const std::vector<TouchPoint>& Input::Touches() { return InputState::Get().touches; }
Event<>& Input::ControlsPhase() { return InputState::Get().controlsPhase; }

void Input::SetOnScreenControl(const std::string& name, glm::vec2 value, bool down, bool tapped) {
    auto& control = InputState::Get().onScreen[name];
    control.value = value;
    control.down = down;
    // A tap sticks until EndFrame, even if a later call in the same update passes false.
    control.tapped = control.tapped || tapped;
}
void Input::ClearOnScreenControl(const std::string& name) { InputState::Get().onScreen.erase(name); }

// Gives a finger to the first caller; later calls get false, the holder's included, until
// ReleaseTouch or until the finger has lifted and EndFrame runs.
bool Input::ClaimTouch(int64_t touchId, int64_t fingerId) {
    auto& claimed = InputState::Get().claimedTouches;
    if (std::find(claimed.begin(), claimed.end(), std::pair(touchId, fingerId)) != claimed.end())
        return false;
    claimed.emplace_back(touchId, fingerId);
    return true;
}
void Input::ReleaseTouch(int64_t touchId, int64_t fingerId) {
    std::erase(InputState::Get().claimedTouches, std::pair(touchId, fingerId));
}

// The shared flag is kept besides each pad's own so that a pad plugged in later starts paused too.
void Input::PauseHaptics() {
    auto& state = InputState::Get();
    state.hapticsPaused = true;
    for (auto& pad : state.gamepads) pad->PauseHaptics();
}
void Input::ResumeHaptics() {
    auto& state = InputState::Get();
    state.hapticsPaused = false;
    for (auto& pad : state.gamepads) pad->ResumeHaptics();
}
void Input::ResetHaptics() {
    auto& state = InputState::Get();
    state.hapticsPaused = false;
    for (auto& pad : state.gamepads) pad->ResetHaptics();
}

void Input::Track(const std::shared_ptr<InputActionAsset>& asset) {
    Attach();
    auto& assets = InputState::Get().assets;
    // A second entry would update the asset twice per frame. The list holds weak references, so
    // the caller must keep the asset alive; Update drops expired entries.
    for (auto& weak : assets)
        if (weak.lock() == asset) return;
    assets.push_back(asset);
}

}  // namespace Engine
