#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Halvo {

class AnimatorController;
class HalvoActor;

/// Side-on running and jumping under the console's stick and buttons: exponential damping,
/// coyote time after leaving a ledge, a remembered early jump press, a jump cut short on release,
/// landing effects and facing. Its owner calls `Initialize` once and `HandleMovement` every step.
class PlatformMovement : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlatformMovement>& type);

    void Initialize();
    /// Jump press (true) or release (false).
    void Jump(bool started);
    void DoJump(glm::vec2 velocity, bool playEffect);
    /// Run press (true) or release (false).
    void Run(bool started);
    void HandleGroundCheck();
    /// One movement step: the ground check, the timers, then the horizontal speed.
    void HandleMovement();
    void SetDead();
    void ResetController();
    void SetKinematic() {}

    bool IsGrounded() const { return _isGrounded; }
    bool XFlip() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The actor forbids moving: dead, or told to ignore movement.
    bool Blocked() const;
    static void PlayRandomPitch(Engine::AudioSource* source);

    float _speed = 1;
    float _maxSpeedWalk = 8;
    float _maxSpeedRun = 12;
    float _jumpPower = 12;
    float _coyoteTimeDuration = 0.5f;
    float _jumpBufferDuration = 0.5f;
    float _horizontalDampingBasic = 0.18f;
    float _horizontalDampingWhenStopping = 0.5f;
    float _horizontalDampingWhenTurning = 0.3f;
    float _verticalDamping = 0.5f;
    float _groundCheckSize = 0.2f;
    Engine::Ref<Engine::Object> _groundCheck;
    Engine::LayerMask _groundLayer;
    Engine::Ref<Engine::ParticleSystem> _landFx;
    Engine::Ref<Engine::AudioSource> _landSfx;
    Engine::Ref<Engine::ParticleSystem> _jumpFx;
    Engine::Ref<Engine::AudioSource> _jumpSfx;
    Engine::Ref<Engine::ParticleSystem> _runFx;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<AnimatorController> _anim;
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    float _horizontalForce = 0;
    float _maxSpeed = 8;
    Engine::Ref<HalvoActor> _actor;
    float _coyoteTime = 0;
    float _jumpBuffer = 0;
    bool _isGrounded = false;
};

}  // namespace Halvo
