/*
 * Moves an avatar through a CharacterController from move, look, jump, run and dodge input.
 * Initialize finds the player and controller and hooks the jump and run actions, which OnDestroy
 * unhooks. Update only derives look and animator values; DoMove does the moving and leaves
 * _targetDirection behind for those values. The input handlers mostly store state, such as
 * _moveInput and _isRunning, which DoMove reads when it is called.
 */
#include "game/avatar/DesktopMovement.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "foundation/debugtool/Log.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"

namespace Morvanthel {
namespace {

/// Critically damped smoothing towards a target over about `smoothTime` seconds.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float dt) {
    // The floor keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    glm::vec2 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    glm::vec2 result = target + (change + temp) * decay;
    // No overshoot past the target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        // The result equals the target by now, so this sets the velocity to zero and the next call
        // starts at rest.
        velocity = (result - target) / dt;
    }
    return result;
}

}  // namespace

void DesktopMovement::Describe(Engine::Schema<DesktopMovement>& type) {
    type.Field("_turnSmoothTime", &DesktopMovement::_turnSmoothTime)
        .Field("_smoothInputSpeed", &DesktopMovement::_smoothInputSpeed)
        .Field("_dodgePressTime", &DesktopMovement::_dodgePressTime)
        .Field("_stepDown", &DesktopMovement::_stepDown)
        .Field("_airControl", &DesktopMovement::_airControl)
        .Field("_orientSpeed", &DesktopMovement::_orientSpeed)
        .Field("_gravity", &DesktopMovement::_gravity)
        .Field("_footstepInterval", &DesktopMovement::_footstepInterval)
        .Field("_onDodge", &DesktopMovement::_onDodge)
        .Field("ToggleRun", &DesktopMovement::ToggleRun)
        .Field("AutoRun", &DesktopMovement::AutoRun)
        .Field("MouseSensitivityX", &DesktopMovement::MouseSensitivityX)
        .Field("MouseSensitivityY", &DesktopMovement::MouseSensitivityY)
        .Field("InvertMouseX", &DesktopMovement::InvertMouseX)
        .Field("InvertMouseY", &DesktopMovement::InvertMouseY)
        .Field("CanLook", &DesktopMovement::CanLook)
        .Operation("Initialize", &DesktopMovement::Initialize)
        .Operation("Dodge", &DesktopMovement::Dodge)
        .Operation("Jump", &DesktopMovement::Jump)
        .Operation("DoLand", &DesktopMovement::DoLand)
        .Operation("Target", &DesktopMovement::Target);
}

void DesktopMovement::Awake() {
    // The lambda captures this, so the handle is kept for OnDestroy to remove the listener before
    // the component is gone.
    _focusListener = Engine::Input::FocusChanged().Add([this](bool focused) { FocusChanged(focused); });
}

void DesktopMovement::Initialize() {
    _player = GetComponent<Player>();
    _controller = GetComponent<Engine::CharacterController>();
    auto* run = RunServices::Current();
    _inputController = run ? run->RunInputHandler() : nullptr;
    if (auto* input = _inputController.Get()) {
        if (input->FireAction) input->FireAction->Performed().Add(this, &DesktopMovement::DoJump);
        if (auto& action = input->RunAction) {
            action->Performed().Add(this, &DesktopMovement::DoRun);
            // DoRun is hooked to all three phases and tells them apart by the context it receives.
            action->Started().Add(this, &DesktopMovement::DoRun);
            action->Cancelled().Add(this, &DesktopMovement::DoRun);
        }
    }
}

void DesktopMovement::OnDestroy() {
    Engine::Input::FocusChanged().Remove(_focusListener);
    // Mirrors the hooks made in Initialize; a hook added there needs its removal here. If
    // Initialize never ran or the input handler is gone, there is nothing to unhook.
    if (auto* input = _inputController.Get()) {
        if (input->FireAction) input->FireAction->Performed().Remove(this, &DesktopMovement::DoJump);
        if (auto& action = input->RunAction) {
            action->Performed().Remove(this, &DesktopMovement::DoRun);
            action->Started().Remove(this, &DesktopMovement::DoRun);
            action->Cancelled().Remove(this, &DesktopMovement::DoRun);
        }
    }
}

void DesktopMovement::Update() {
    Look();
    SetAnimatorVariables();
}

void DesktopMovement::Look() {
    float dt = Engine::Time::DeltaTime();
    _mouseX = _lookInput.x * MouseSensitivityX * dt;
    _mouseY = _lookInput.y * MouseSensitivityY * dt;
    if (InvertMouseX) _mouseX = -_mouseX;
    if (InvertMouseY) _mouseY = -_mouseY;
}

void DesktopMovement::SetAnimatorVariables() {
    _run = _isRunning || AutoRun;
    Engine::Object& object = GetObject();
    glm::vec3 velocity = _controller ? _controller->Velocity() : glm::vec3(0);
    // Dot products with the object's own axes turn world velocity into sideways and forward parts:
    // moving at 3 along Forward gives 0 here and 3 in _velocityZ.
    _velocityX = glm::dot(velocity, object.Right());
    _velocityZ = glm::dot(velocity, object.Forward());
    _velocityY = velocity.y;
    // These three use the movement DoMove last asked for, not the velocity the controller reached,
    // so they show intent even against a wall.
    _velocityAbs = glm::length(_targetDirection);
    _horizontal = glm::dot(_targetDirection, object.Right());
    _vertical = glm::dot(_targetDirection, object.Forward());
    bool grounded = _controller && _controller->IsGrounded();
    // Falling also counts as grounded while _airtime is below GroundedAirTime.
    _grounded = grounded || (_velocityY < 0 && _airtime < GroundedAirTime);
}

void DesktopMovement::DoMove() {
    auto* controller = _controller.Get();
    if (!controller) return;
    // Aiming or being unable to move ends auto-run for good; it does not come back by itself once
    // the state is over.
    if (!(CanMove() && !_isAiming)) AutoRun = false;
    float dt = Engine::Time::DeltaTime();
    float speed = _player && _player->Stats ? _player->Stats->MovementSpeed() : 0;
    // Auto-run ignores the stick and heads straight forward at full movement speed.
    if (AutoRun) {
        _xSpeed = 0;
        _zSpeed = speed;
    } else {
        _xSpeed = _moveInput.x * speed;
        _zSpeed = _moveInput.y * speed;
    }
    _isWalking = AutoRun || glm::length(_moveInput) > 0;
    bool grounded = controller->IsGrounded();
    if (_isJumping)
        _airtime += dt;
    else if (grounded)
        _airtime = 0;
    // Fall speed builds up only off the ground: with a gravity of 10, half a second of falling
    // adds 5 downwards.
    if (!grounded) _velocity.y -= _gravity * dt;
    if (grounded && _isWalking) {
        _footstepTime += dt * (_isRunning ? RunStepRate : WalkStepRate);
        if (_footstepTime >= _footstepInterval &&
            (std::abs(_xSpeed) > FootstepSpeed || std::abs(_zSpeed) > FootstepSpeed))
            _footstepTime = 0;
    }
    Engine::Object& object = GetObject();
    glm::vec3 planar = object.Right() * _xSpeed + object.Forward() * _zSpeed;
    // Removes any vertical part a tilted object would bring in; height is handled by _velocity.y
    // alone.
    planar.y = 0;
    _velocity.x = planar.x;
    _velocity.z = planar.z;
    _targetDirection = planar;
    if (_rootMotion) {
        controller->Move(_rootMovementAmount);
        // Cleared once used, so the same root motion is not applied again on the next call.
        _rootMovementAmount = glm::vec3(0);
    } else {
        controller->Move(planar * dt);
    }
    // The vertical step comes last and separately, so the ground check below sees its outcome,
    // with root motion or without.
    controller->Move({0, _velocity.y * dt, 0});
    // Only downward speed is cleared; an upward launch survives a frame in which the controller
    // still reports ground.
    if (controller->IsGrounded() && _velocity.y < 0) _velocity.y = 0;
}

// The input route to a jump: unlike Jump, it needs ground contact but does not look at _isJumping.
void DesktopMovement::DoJump(const Engine::InputActionContext&) {
    auto* controller = _controller.Get();
    if (!controller || !controller->IsGrounded() || !CanMove()) return;
    _velocity = _animatorVelocity;
    _isJumping = true;
    controller->Move(_velocity * Engine::Time::DeltaTime());
}

void DesktopMovement::Jump() {
    auto* controller = _controller.Get();
    // Refuses a second jump until DoLand has run, but does not ask for ground contact.
    if (!controller || _isJumping || !CanMove()) return;
    _velocity = _animatorVelocity;
    _isJumping = true;
    controller->Move(_velocity * Engine::Time::DeltaTime());
}

// DoMove does not end a jump on touching the ground; until this is called _isJumping stays set,
// _airtime keeps growing and Jump refuses.
void DesktopMovement::DoLand() {
    _airtime = 0;
    _isJumping = false;
}

void DesktopMovement::Dodge() {
    if (!_controller || !_controller->IsGrounded()) return;
    // Raised before the flag is set, so a listener called here does not yet see the dodge in
    // _isDodging.
    _onDodge.Raise();
    _isDodging = true;
}

void DesktopMovement::DoRun(const Engine::InputActionContext& context) {
    if (_isAiming) {
        _isRunning = false;
        return;
    }
    float now = static_cast<float>(Engine::Time::Now());
    if (ToggleRun) {
        // Only the performed phase flips the mode; reacting to the other hooked phases as well
        // would flip it more than once per press.
        if (context.Performed()) _isRunning = !_isRunning;
        return;
    }
    if (context.Performed()) {
        _isRunning = false;
        _runStartTime = now;
    } else if (context.Cancelled()) {
        // A short tap dodges: with a _dodgePressTime of 0.2, a press at 10.0 released at 10.1
        // does, one released at 10.5 does not.
        if (now - _runStartTime < _dodgePressTime) Dodge();
        _isRunning = true;
    }
}

void DesktopMovement::DoAutoRun(const Engine::InputActionContext& context) {
    if (!context.Performed()) return;
    // Switching off always works; switching on needs CanMove.
    AutoRun = CanMove() && !AutoRun;
}

void DesktopMovement::ToggleRunMode(const Engine::InputActionContext& context) {
    if (context.Performed()) ToggleRun = !ToggleRun;
}

void DesktopMovement::DoWalk(const Engine::InputActionContext& context) {
    // Smooths once per input event, not per frame; _moveInputVelocity carries the smoothing state
    // from one call to the next.
    _moveInput = SmoothDamp(_moveInput, context.ReadValue<glm::vec2>(), _moveInputVelocity, _smoothInputSpeed,
                            Engine::Time::DeltaTime());
}

void DesktopMovement::DoLook(const Engine::InputActionContext& context) {
    bool fromGamepad = Engine::Input::LastDevice() == Engine::InputDevice::Gamepad;
    // The mouse turns the view only with CanLook set or the right button held, while a gamepad
    // always may. The input is zeroed because Look reuses the last value every frame.
    if (!CanLook && !fromGamepad && !Engine::Input::IsMouseButtonDown(Engine::MouseButton::Right)) {
        _lookInput = glm::vec2(0);
        return;
    }
    _lookInput = context.ReadValue<glm::vec2>();
}

void DesktopMovement::Target() {
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Actor, "Target Input pressed!");
}

void DesktopMovement::SetPosition(glm::vec3 position) { GetObject().SetPosition(position); }

void DesktopMovement::SetPositionRotation(glm::vec3 position, glm::vec3 localEulerAngles) {
    GetObject().SetPosition(position);
    // The angles come in degrees and glm expects radians. The rotation is relative to the parent,
    // unlike the position, which goes through SetPosition.
    GetObject().SetLocalRotation(glm::quat(glm::radians(localEulerAngles)));
}

void DesktopMovement::FocusChanged(bool focused) {
    if (focused) return;
    // Drops the held input when focus is lost, so the avatar does not walk on with it. A toggled
    // run is kept, as no held key stands behind it, and AutoRun is left as it is.
    _moveInput = glm::vec2(0);
    if (!ToggleRun) _isRunning = false;
}

}  // namespace Morvanthel
