/*
 * Declares a component that keeps third-person movement state in private fields and hands it out
 * through const accessors. Look settings and the run toggles are public fields, so other code may
 * set them directly at any time. Whether the avatar may move rests on two private flags that
 * CanMove() combines. Input arrives through handlers that take an InputActionContext, while the
 * Awake, Update and OnDestroy overrides tie the component to its object's lifetime.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/input/InputAction.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/session/InputHandler.h"

namespace Morvanthel {

// A forward declaration is enough, because this header names Player just as the argument of a Ref.
class Player;

/// A third-person movement for a character controller: mouse look, run and walk, auto-run,
/// jumping, dodging and footstep timing.
class DesktopMovement : public Engine::Component {
public:
    static void Describe(Engine::Schema<DesktopMovement>& type);
    static constexpr float GroundedAirTime = 0.1f;
    static constexpr float RunStepRate = 2.5f;
    static constexpr float WalkStepRate = 1.5f;
    static constexpr float FootstepSpeed = 0.1f;

    /// Takes the avatar, the controller of this object and the run's input, and joins the fire
    /// and run actions.
    void Initialize();
    void DoMove();
    void DoJump(const Engine::InputActionContext& context);
    void Jump();
    void DoLand();
    void Dodge();
    void EndDodge() {}
    void DoRun(const Engine::InputActionContext& context);
    void DoAutoRun(const Engine::InputActionContext& context);
    void ToggleRunMode(const Engine::InputActionContext& context);
    void DoWalk(const Engine::InputActionContext& context);
    void DoLook(const Engine::InputActionContext& context);
    void Target();
    void SetPosition(glm::vec3 position);
    void SetPositionRotation(glm::vec3 position, glm::vec3 localEulerAngles);
    void RemoveVirtualMouse() {}

    bool ToggleRun = false;
    bool AutoRun = false;
    float MouseSensitivityX = 1;
    float MouseSensitivityY = 1;
    bool InvertMouseX = false;
    bool InvertMouseY = false;
    bool CanLook = false;
    // Looks the controller up through its Ref on each call, so check the result for null before
    // use.
    Engine::CharacterController* CharacterController() const { return _controller.Get(); }
    // Both flags must agree: SetCanMove(true) does not bring movement back while _preventMove is
    // set.
    bool CanMove() const { return _canMove && !_preventMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }

    bool IsRunning() const { return _isRunning; }
    bool IsDodging() const { return _isDodging; }
    bool Grounded() const { return _grounded; }
    glm::vec2 MoveInput() const { return _moveInput; }
    glm::vec2 LookInput() const { return _lookInput; }
    glm::vec3 Velocity() const { return _velocity; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Look();
    void SetAnimatorVariables();
    void FocusChanged(bool focused);

    float _turnSmoothTime = 0.5f;
    float _smoothInputSpeed = 0.2f;
    float _dodgePressTime = 0.3f;
    float _stepDown = 0.1f;
    float _airControl = 1.5f;
    float _orientSpeed = 1080;
    float _gravity = 20;
    float _footstepInterval = 0.6f;
    Engine::Event<> _onDodge;

    float _velocityAbs = 0, _velocityX = 0, _velocityY = 0, _velocityZ = 0, _horizontal = 0, _vertical = 0;
    // Starts false, so Grounded() reports an airborne avatar until the state is first worked out.
    bool _run = false, _grounded = false;

    glm::vec3 _rootMovementAmount{0}, _animatorVelocity{0}, _velocity{0};
    // With _canMove true and _preventMove false, a new component may move without any call to
    // SetCanMove().
    bool _rootMotion = false, _preventMove = false, _isDodging = false, _isAiming = false, _canMove = true;
    glm::vec2 _moveInput{0}, _lookInput{0}, _moveInputVelocity{0};
    float _mouseX = 0, _mouseY = 0, _airtime = 0, _footstepTime = 0, _runStartTime = 0, _xSpeed = 0,
          _zSpeed = 0;
    // Running is the starting mode: IsRunning() is true before any input arrives.
    bool _isWalking = false, _isRunning = true, _isJumping = false;
    glm::vec3 _targetDirection{0};
    Engine::Ref<Player> _player;
    Engine::Ref<Engine::CharacterController> _controller;
    Engine::Ref<InputHandler> _inputController;
    int _focusListener = 0;
};

}  // namespace Morvanthel
