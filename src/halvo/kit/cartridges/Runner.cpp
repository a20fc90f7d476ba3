/*
 * Plays the hero's side of a platformer level. FixedUpdate drives the movement and looks for
 * enemies underfoot, while physics contacts pass through Touch, which sorts them into blocks,
 * pickups, the goal and things that hurt. Results go out two ways: lives and points through the
 * LevelLoader's UI and ScoreManager, and level start, pickups, goal and death through the
 * RunnerGame found among the parents. FixedUpdate does nothing until Data is present.
 */
#include "halvo/kit/cartridges/Runner.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "halvo/kit/AnimatorController.h"
#include "halvo/kit/EnemyChecker.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/Pickup.h"
#include "halvo/kit/PlatformMovement.h"
#include "halvo/kit/ScoreManager.h"
#include "halvo/kit/UI.h"
#include "halvo/kit/cartridges/LevelProps.h"
#include "halvo/kit/cartridges/RunnerGame.h"

namespace Halvo {
namespace {

/// A touch from above this far over the other's centre counts as landing on it, not running into it.
constexpr float LandingMargin = 0.3f;

}  // namespace

void Runner::Describe(Engine::Schema<Runner>& type) {
    type.Base<HalvoActor>()
        .Field("_movement", &Runner::_movement)
        .Field("_stomp", &Runner::_stomp)
        .Field("_animBridge", &Runner::_animBridge)
        .Field("_hurtSfx", &Runner::_hurtSfx)
        .Field("_stompSfx", &Runner::_stompSfx)
        .Field("_bounce", &Runner::_bounce)
        .Field("_bootsBounce", &Runner::_bootsBounce)
        .Field("_knockback", &Runner::_knockback)
        .Field("_stompPoints", &Runner::_stompPoints);
}

RunnerGame* Runner::Game() const { return GetObject().GetComponentInParent<RunnerGame>(); }

void Runner::Initialize(LevelLoader& loader, std::shared_ptr<HalvoActorData> data) {
    HalvoActor::Initialize(loader, std::move(data));
    // A hero kept from the last level walks again; the goal had stopped it.
    SetIgnoreMovement(false);
    if (PlatformMovement* movement = _movement.Get()) {
        movement->Initialize();
        movement->ResetController();
    }
    if (RunnerGame* game = Game()) game->LevelStarted(*this);
}

void Runner::FixedUpdate() {
    if (!Data() || IsPaused() || IsDead()) return;
    PlatformMovement* movement = _movement.Get();
    if (movement) movement->HandleMovement();
    Engine::Rigidbody2D* body = Rigid();
    // Stomps are looked for only while falling, so walking into an enemy on level ground or rising
    // into it doesn't count as one.
    if (!body || body->Velocity().y >= 0) return;
    if (EnemyChecker* stomp = _stomp.Get()) stomp->HandleEnemyCheck([this] { Stomped(); });
}

void Runner::Stomped() {
    if (PlatformMovement* movement = _movement.Get()) {
        Engine::Rigidbody2D* body = Rigid();
        float vx = body ? body->Velocity().x : 0;
        // Horizontal speed carries over: at 4 to the right, the default bounce gives (4, 9), or
        // (4, 14) with boots.
        movement->DoJump({vx, _boots ? _bootsBounce : _bounce}, false);
    }
    if (Engine::AudioSource* sfx = _stompSfx.Get()) sfx->Play();
    if (LevelLoader* loader = Loader())
        if (ScoreManager* points = loader->ScoreManager())
            points->AddPoints(_stompPoints, GetObject().Position());
}

void Runner::Damage(bool resetPosition) {
    if (IsDead() || Invincible()) return;
    HalvoActor::Damage(resetPosition);
    // The base call may have killed the hero; then the knockback and the HP display are skipped.
    if (IsDead()) return;
    if (AnimatorController* anim = _animBridge.Get()) anim->Damage();
    if (Engine::AudioSource* sfx = _hurtSfx.Get()) sfx->Play();
    if (Engine::Rigidbody2D* body = Rigid()) {
        // Knocks back against the direction of travel: moving right at 3 gives (-5, 7) by default,
        // while standing still or moving left gives (5, 7).
        float away = body->Velocity().x > 0 ? -1.f : 1.f;
        body->SetVelocity({away * _knockback.x, _knockback.y});
    }
    if (LevelLoader* loader = Loader())
        if (UI* ui = loader->Ui()) ui->SetLife(HP());
}

void Runner::Die() {
    if (IsDead()) return;
    HalvoActor::Die();
    if (PlatformMovement* movement = _movement.Get()) movement->SetDead();
    if (Engine::AudioSource* sfx = _hurtSfx.Get()) sfx->Play();
    // Passing 0 would leave one icon lit, so -1 is used to clear them all.
    if (LevelLoader* loader = Loader())
        if (UI* ui = loader->Ui()) ui->SetLife(-1);
    if (RunnerGame* game = Game()) game->PlayerDied();
}

void Runner::OnTriggerEnter2D(Engine::Collider2D& other) { Touch(other.GetObject()); }

void Runner::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (Engine::Collider2D* other = collision.collider.Get()) {
        if (BumpBlock* block = other->GetObject().GetComponent<BumpBlock>()) {
            // Only a knock from below, head first, opens a block.
            if (other->GetObject().Position().y > GetObject().Position().y + 0.5f) block->Bump();
            return;
        }
        Touch(other->GetObject());
    }
}

// The first kind that matches ends the search, so an object that is both a pickup and a
// DamageObject is only picked up.
void Runner::Touch(Engine::Object& other) {
    if (IsDead() || IsPaused()) return;
    if (BumpBlock* block = other.GetComponent<BumpBlock>()) {
        if (block->ByTouch()) block->Bump();
        return;
    }
    if (Pickup* pickup = other.GetComponent<Pickup>()) {
        if (pickup->Taken()) return;
        pickup->TakePickup();
        if (RunnerGame* game = Game()) game->Collect(*this, *pickup);
        return;
    }
    if (GoalFlag* goal = other.GetComponent<GoalFlag>()) {
        if (RunnerGame* game = Game()) game->LevelComplete(*this, *goal);
        return;
    }
    if (other.GetComponent<DamageObject>()) {
        // A DamageObject without an actor hurts from every side. For an enemy at height 1, a hero
        // at 1.4 is past the 1.3 limit and isn't hurt, while one at 1.2 is.
        HalvoActor* actor = other.GetComponent<HalvoActor>();
        if (actor && actor->IsDead()) return;
        // Landing on top is a stomp, handled before the touch.
        if (actor && GetObject().Position().y > other.Position().y + LandingMargin) return;
        Damage(false);
    }
}

}  // namespace Halvo
