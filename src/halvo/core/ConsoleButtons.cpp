/*
 * Links the console model with the input in both directions. ConsoleButtons listens to the input
 * hub's events and moves the model's parts, while ConsoleTouch turns mouse and finger presses on
 * those parts into on-screen control values. The two share no state: a TouchButton on the model
 * only names the control to drive. The hub must exist before ConsoleButtons is enabled, because
 * joining without a hub does nothing.
 */
#include "halvo/core/ConsoleButtons.h"

#include "engine/input/Input.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"

namespace Halvo {
namespace {

// Stands where a finger id would, so that the mouse goes through the same Begin, End and press
// list as touches.
constexpr int64_t MousePointer = -1;

void Place(const Engine::Ref<Engine::Object>& button, glm::vec3 position) {
    if (auto* object = button.Get()) object->SetLocalPosition(position);
}

}  // namespace

void ConsoleButtons::Describe(Engine::Schema<ConsoleButtons>& type) {
    type.Field("_jumpButton", &ConsoleButtons::_jumpButton)
        .Field("_runButton", &ConsoleButtons::_runButton)
        .Field("_dpadButton", &ConsoleButtons::_dpadButton)
        .Field("_homeButton", &ConsoleButtons::_homeButton)
        .Field("_pauseButton", &ConsoleButtons::_pauseButton)
        .Field("_leftShoulderButton", &ConsoleButtons::_leftShoulderButton)
        .Field("_rightShoulderButton", &ConsoleButtons::_rightShoulderButton)
        .Field("_jumpUpPos", &ConsoleButtons::_jumpUpPos)
        .Field("_jumpDownPos", &ConsoleButtons::_jumpDownPos)
        .Field("_runUpPos", &ConsoleButtons::_runUpPos)
        .Field("_runDownPos", &ConsoleButtons::_runDownPos)
        .Field("_shoulderLUpPos", &ConsoleButtons::_shoulderLUpPos)
        .Field("_shoulderLDownPos", &ConsoleButtons::_shoulderLDownPos)
        .Field("_shoulderRUpPos", &ConsoleButtons::_shoulderRUpPos)
        .Field("_shoulderRDownPos", &ConsoleButtons::_shoulderRDownPos)
        .Field("_homeUpPos", &ConsoleButtons::_homeUpPos)
        .Field("_homeDownPos", &ConsoleButtons::_homeDownPos)
        .Field("_selectUpPos", &ConsoleButtons::_selectUpPos)
        .Field("_selectDownPos", &ConsoleButtons::_selectDownPos);
}

void ConsoleButtons::OnEnable() { Join(true); }
void ConsoleButtons::OnDisable() { Join(false); }

// Leaving comes first because ClearInputs does not empty every event: the home event keeps its
// handlers, and joining alone would add Home on top of its old entry. A disabled component is
// skipped, as OnEnable joins it later.
void ConsoleButtons::Rejoin() {
    if (!IsActiveAndEnabled()) return;
    Join(false);
    Join(true);
}

void ConsoleButtons::Join(bool on) {
    auto* shell = HalvoController::Instance.Get();
    InputController* input = shell ? shell->Input() : nullptr;
    if (!input) return;
    // One list of bindings serves joining and leaving, so a button added here is also removed
    // again.
    auto bind = [&](Engine::Event<bool>& event, void (ConsoleButtons::*handler)(bool)) {
        if (on)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    bind(input->OnJump(), &ConsoleButtons::Jump);
    bind(input->OnRun(), &ConsoleButtons::Run);
    bind(input->OnHome(), &ConsoleButtons::Home);
    bind(input->OnPause(), &ConsoleButtons::Pause);
    bind(input->OnShoulderL(), &ConsoleButtons::ShoulderL);
    bind(input->OnShoulderR(), &ConsoleButtons::ShoulderR);
    if (on)
        input->OnMove().Add(this, &ConsoleButtons::Dpad);
    else
        input->OnMove().Remove(this, &ConsoleButtons::Dpad);
}

void ConsoleButtons::Jump(bool down) { Place(_jumpButton, down ? _jumpDownPos : _jumpUpPos); }
void ConsoleButtons::Run(bool down) { Place(_runButton, down ? _runDownPos : _runUpPos); }
void ConsoleButtons::Home(bool down) { Place(_homeButton, down ? _homeDownPos : _homeUpPos); }
void ConsoleButtons::Pause(bool down) { Place(_pauseButton, down ? _selectDownPos : _selectUpPos); }
void ConsoleButtons::ShoulderL(bool down) {
    Place(_leftShoulderButton, down ? _shoulderLDownPos : _shoulderLUpPos);
}
void ConsoleButtons::ShoulderR(bool down) {
    Place(_rightShoulderButton, down ? _shoulderRDownPos : _shoulderRUpPos);
}

// The tilt is set from rest, not added to the last one. A push of (1, 0) turns the pad -5 degrees
// about y, (0, 1) turns it -5 degrees about x, and (0, 0) levels it.
void ConsoleButtons::Dpad(glm::vec2 v) {
    if (auto* dpad = _dpadButton.Get())
        dpad->SetLocalRotation(glm::quat(glm::radians(glm::vec3(-DpadTilt * v.y, -DpadTilt * v.x, 0))));
}

void TouchButton::Describe(Engine::Schema<TouchButton>& type) {
    type.Field("_control", &TouchButton::_control).Field("_directional", &TouchButton::_directional);
}

void ConsoleTouch::Update() {
    bool mouse = Engine::Input::IsMouseButtonDown(Engine::MouseButton::Left);
    // The mouse is polled, so its press and release are found by comparing with the previous
    // frame.
    if (mouse && !_mouseDown) Begin(MousePointer, Engine::Input::MousePosition());
    if (!mouse && _mouseDown) End(MousePointer);
    _mouseDown = mouse;
    for (auto& touch : Engine::Input::Touches()) {
        int64_t id = touch.fingerId;
        // Began is handled before ended, so a tap that does both in one frame is still released.
        if (touch.began) Begin(id, touch.position);
        if (touch.ended) End(id);
    }
}

void ConsoleTouch::Begin(int64_t pointer, glm::vec2 pixel) {
    auto pick = Engine::Scene3D::Pick(pixel);
    if (!pick) return;
    Engine::Object& part = pick->renderer->GetObject();
    // The ray may hit a child mesh, so the button is looked for up the hierarchy.
    auto* button = part.GetComponentInParent<TouchButton>();
    if (!button || button->Control().empty()) return;
    glm::vec2 value{1, 0};
    if (button->Directional()) {
        // The direction from the d-pad's centre, in its own plane, snapped to the nearest arm.
        glm::vec3 local = glm::inverse(button->GetObject().LocalToWorld()) * glm::vec4(pick->hit.point, 1);
        // Working in the pad's own space keeps the arms right however the console is tilted. A hit
        // at (-0.3, 0.2) gives (-1, 0) and one at (0.1, -0.4) gives (0, -1); equal distances go to
        // the x axis.
        glm::vec2 d{local.x, local.y};
        value =
            std::abs(d.x) >= std::abs(d.y) ? glm::vec2(d.x < 0 ? -1 : 1, 0) : glm::vec2(0, d.y < 0 ? -1 : 1);
    }
    Engine::Input::SetOnScreenControl(button->Control(), value, true, true);
    // The control's name is kept with the pointer, so the release reaches the control that was
    // pressed even if the pointer has since slid off it.
    _presses.push_back({pointer, button->Control()});
}

// A pointer whose press hit no button has no entry, and its release does nothing. The return right
// after the erase matters, since the erase invalidates the iterator.
void ConsoleTouch::End(int64_t pointer) {
    for (auto it = _presses.begin(); it != _presses.end(); ++it)
        if (it->pointer == pointer) {
            Engine::Input::SetOnScreenControl(it->control, glm::vec2(0), false);
            _presses.erase(it);
            return;
        }
}

}  // namespace Halvo
