/*
 * Turns stick and button input into velocities on a 2D rigid body. Button events arrive through
 * the console while the component is enabled and call Jump and Run, whereas the owner drives
 * HandleMovement each step. The two paths meet in shared state: Jump reads the grounded flag and
 * the two grace timers that the step maintains, and Run sets the speed limit that the step
 * enforces. Initialize must come first, since without the body both jumping and moving do nothing.
 */
#include "halvo/kit/PlatformMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "halvo/kit/AnimatorController.h"
#include "halvo/kit/HalvoActor.h"
#include "halvo/kit/KitConsole.h"
#include "halvo/kit/MovementConfig.h"

namespace Halvo {
namespace {

// A random pitch in this range keeps repeated jump and landing sounds from being identical.
constexpr float MinPitch = 0.9f;
constexpr float MaxPitch = 1.05f;
/// Stick values beyond this turn the sprite.
constexpr float FacingThreshold = 0.1f;

}  // namespace

void PlatformMovement::Describe(Engine::Schema<PlatformMovement>& type) {
    type.Field("_speed", &PlatformMovement::_speed)
        .Field("_maxSpeedWalk", &PlatformMovement::_maxSpeedWalk)
        .Field("_maxSpeedRun", &PlatformMovement::_maxSpeedRun)
        .Field("_jumpPower", &PlatformMovement::_jumpPower)
        .Field("_coyoteTimeDuration", &PlatformMovement::_coyoteTimeDuration)
        .Field("_jumpBufferDuration", &PlatformMovement::_jumpBufferDuration)
        .Field("_horizontalDampingBasic", &PlatformMovement::_horizontalDampingBasic)
        .Field("_horizontalDampingWhenStopping", &PlatformMovement::_horizontalDampingWhenStopping)
        .Field("_horizontalDampingWhenTurning", &PlatformMovement::_horizontalDampingWhenTurning)
        .Field("_verticalDamping", &PlatformMovement::_verticalDamping)
        .Field("_groundCheckSize", &PlatformMovement::_groundCheckSize)
        .Field("_groundCheck", &PlatformMovement::_groundCheck)
        .Field("_groundLayer", &PlatformMovement::_groundLayer)
        .Field("_landFx", &PlatformMovement::_landFx)
        .Field("_landSfx", &PlatformMovement::_landSfx)
        .Field("_jumpFx", &PlatformMovement::_jumpFx)
        .Field("_jumpSfx", &PlatformMovement::_jumpSfx)
        .Field("_runFx", &PlatformMovement::_runFx)
        .Field("_renderer", &PlatformMovement::_renderer)
        .Field("_anim", &PlatformMovement::_anim)
        .Field("_rigid", &PlatformMovement::_rigid);
}

void PlatformMovement::OnEnable() {
    // The subscription is tried only on enabling, so a component enabled before a console exists
    // gets no button events until it is enabled again.
    if (KitConsole* console = KitConsole::Current()) {
        console->JumpInput().Add(this, &PlatformMovement::Jump);
        console->RunInput().Add(this, &PlatformMovement::Run);
    }
}

void PlatformMovement::OnDisable() {
    if (KitConsole* console = KitConsole::Current()) {
        console->JumpInput().Remove(this, &PlatformMovement::Jump);
        console->RunInput().Remove(this, &PlatformMovement::Run);
    }
}

void PlatformMovement::Initialize() {
    _rigid = GetComponent<Engine::Rigidbody2D>();
    _actor = GetComponent<HalvoActor>();
    // Starts at walking speed, replacing the member's default with the configured value.
    _maxSpeed = _maxSpeedWalk;
}

bool PlatformMovement::XFlip() const {
    Engine::SpriteRenderer* renderer = _renderer.Get();
    return renderer && renderer->FlipX();
}

bool PlatformMovement::Blocked() const {
    HalvoActor* actor = _actor.Get();
    return actor && (actor->IsDead() || actor->IgnoreMovement());
}

void PlatformMovement::PlayRandomPitch(Engine::AudioSource* source) {
    if (!source) return;
    source->SetPitch(Engine::Random::Cosmetic().Range(MinPitch, MaxPitch));
    source->Play();
}

// Handles both edges of the button, and is also called by HandleGroundCheck to replay a remembered
// press.
void PlatformMovement::Jump(bool started) {
    // The home menu's buttons are the menu's.
    if (KitConsole::IsHomeMenuOpen()) return;
    Engine::Rigidbody2D* body = _rigid.Get();
    if (!body || Blocked()) return;
    glm::vec2 v = body->Velocity();
    if (!started) {
        // Releasing while rising cuts the climb, so a short tap gives a low jump: 12 up becomes 6
        // at a damping of 0.5. A falling body keeps its speed.
        body->SetVelocity({v.x, v.y > 0 ? v.y * _verticalDamping : v.y});
        return;
    }
    bool jump = _isGrounded;
    if (!jump && _coyoteTime > 0) {
        Engine::Log::Info("Coyote-time jump!");
        jump = true;
    } else if (!jump && _jumpBuffer > 0) {
        Engine::Log::Info("Jump-buffer jump!");
        jump = true;
    }
    if (!jump) {
        // The press came too early, so it is remembered; HandleGroundCheck replays it if the body
        // lands before the timer runs out.
        _jumpBuffer = _jumpBufferDuration;
        body->SetVelocity(v);
        return;
    }
    _coyoteTime = 0;
    // Left running, this timer would make the next landing trigger another jump.
    _jumpBuffer = 0;
    // The vertical speed is replaced, not added to, so a jump made while falling at -5 still
    // starts at the full 12. The horizontal speed carries over.
    DoJump({v.x, _jumpPower}, true);
}

// Makes no check of ground, death or menu; those belong to Jump, and a direct caller must decide
// for itself.
void PlatformMovement::DoJump(glm::vec2 velocity, bool playEffect) {
    if (playEffect) {
        if (Engine::ParticleSystem* fx = _jumpFx.Get()) fx->Play();
        PlayRandomPitch(_jumpSfx.Get());
        if (AnimatorController* anim = _anim.Get()) anim->Jump();
    }
    if (Engine::Rigidbody2D* body = _rigid.Get()) body->SetVelocity(velocity);
}

void PlatformMovement::Run(bool started) {
    if (KitConsole::IsHomeMenuOpen()) return;
    HalvoActor* actor = _actor.Get();
    // Only death blocks this, not IgnoreMovement, so the speed limit still follows the button
    // while movement is ignored.
    if (actor && actor->IsDead()) return;
    _maxSpeed = started ? _maxSpeedRun : _maxSpeedWalk;
    if (Engine::ParticleSystem* fx = _runFx.Get()) {
        if (started)
            fx->Play();
        else
            fx->Stop();
    }
}

void PlatformMovement::HandleGroundCheck() {
    Engine::Object* check = _groundCheck.Get();
    // Without a separate check object the circle is centred on the actor's own position.
    glm::vec3 at = check ? check->Position() : GetObject().Position();
    bool ground = Engine::Physics2D::OverlapCircle({at.x, at.y}, _groundCheckSize, _groundLayer) != nullptr;
    AnimatorController* anim = _anim.Get();
    if (!_isGrounded && ground) {
        if (Engine::ParticleSystem* fx = _landFx.Get()) fx->Play();
        PlayRandomPitch(_landSfx.Get());
        if (anim) anim->Land();
        // _isGrounded is still false at this point, so it is the running buffer timer that lets
        // Jump accept the press.
        if (_jumpBuffer > 0) Jump(true);
    }
    // Both this test and the landing test compare against the previous step, so _isGrounded may
    // only be overwritten after them.
    if (_isGrounded && !ground) _coyoteTime = _coyoteTimeDuration;
    _isGrounded = ground;
    if (anim) {
        if (ground)
            anim->Land();
        else
            anim->InAir();
    }
}

void PlatformMovement::HandleMovement() {
    HalvoActor* actor = _actor.Get();
    // Death skips the whole step, including the ground check and the timers, and leaves the
    // velocity as SetDead put it.
    if (actor && actor->IsDead()) return;
    Engine::Rigidbody2D* body = _rigid.Get();
    if (!body) return;
    // Comes before the velocity is read, so a jump replayed on landing is already in the body when
    // the horizontal part runs.
    HandleGroundCheck();
    float dt = Engine::Time::DeltaTime();
    // A window opened by the ground check loses its first slice at once: 0.5 becomes 0.48 at a
    // step of 0.02 s. Timers may end slightly below zero, which is why they are tested with > 0.
    if (_coyoteTime > 0) _coyoteTime -= dt;
    if (_jumpBuffer > 0) _jumpBuffer -= dt;

    float v = body->Velocity().x;
    bool ignore = (actor && actor->IgnoreMovement()) || KitConsole::IsHomeMenuOpen();
    // Ignored input counts as a released stick rather than ending the step, so the body brakes
    // with the stopping damping and ground checks go on.
    float m = ignore ? 0 : KitConsole::CurrentMovement().x;
    // An invincible actor gets neither push nor turn, but the stick still selects the damping
    // below.
    if (!actor || !actor->Invincible()) {
        v += m * _speed;
        if (Engine::SpriteRenderer* renderer = _renderer.Get()) {
            // Between the two thresholds the facing stays as it was, so a stick resting near the
            // centre does not flicker the sprite.
            if (m < -FacingThreshold && !renderer->FlipX()) renderer->SetFlipX(true);
            if (m > FacingThreshold && renderer->FlipX()) renderer->SetFlipX(false);
        }
    }
    // This is the same rule as MovementCalculator::Damp, written out again; a change to one must
    // be made in the other to keep them alike.
    float damping = _horizontalDampingBasic;
    if (std::abs(m) < 0.01f)
        damping = _horizontalDampingWhenStopping;
    else if ((m >= 0) != (v >= 0))
        damping = _horizontalDampingWhenTurning;
    if (Engine::ParticleSystem* fx = _runFx.Get()) {
        if (_maxSpeed < _maxSpeedWalk && fx->IsPlaying()) fx->Stop();
        // Restarts the run effect if it has stopped playing while the run limit is still in force.
        if (_maxSpeed > _maxSpeedWalk && !fx->IsPlaying()) fx->Play();
    }
    // With a step of 0.02 s the exponent is 0.2, so a stopping damping of 0.5 keeps about 0.87 of
    // the speed: 8 becomes roughly 6.96.
    v *= std::pow(1 - damping, dt * 10);
    // Letting go of run lowers the limit at once, so a speed of 11 drops to 8 on the next step
    // instead of easing down.
    v = std::clamp(v, -_maxSpeed, _maxSpeed);
    if (AnimatorController* anim = _anim.Get()) anim->SetMovement(std::abs(v));
    // The vertical part is taken from the body unchanged, which preserves gravity and jumps.
    body->SetVelocity({v, body->Velocity().y});
}

void PlatformMovement::SetDead() {
    if (Engine::Rigidbody2D* body = _rigid.Get()) {
        // A kinematic body no longer answers to gravity or forces but would keep coasting at its
        // velocity, hence the zeroing that follows.
        body->SetBodyType(Engine::BodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
    if (Engine::ParticleSystem* fx = _runFx.Get()) fx->Stop();
}

// Undoes SetDead for the body alone; the timers, the speed limit and the grounded flag keep their
// last values.
void PlatformMovement::ResetController() {
    if (Engine::Rigidbody2D* body = _rigid.Get()) {
        body->SetBodyType(Engine::BodyType2D::Dynamic);
        body->SetVelocity({0, 0});
    }
}

}  // namespace Halvo
