/*
 * Translates movement events into animator parameters, addressed by hashed ids that the methods
 * share. Every call looks the animator up again and does nothing when there is none.
 */
#include "halvo/kit/AnimatorController.h"

#include "engine/animation/Animator.h"

namespace Halvo {
namespace {

/// Parameter ids, worked out once.
struct Parameters {
    int isWalking = Engine::Animator::StringToHash("IsWalking");
    int isRunning = Engine::Animator::StringToHash("IsRunning");
    int jump = Engine::Animator::StringToHash("Jump");
    int inAir = Engine::Animator::StringToHash("InAir");
    int land = Engine::Animator::StringToHash("Land");
    int damage = Engine::Animator::StringToHash("Damage");
};

// The ids are hashed on the first call and reused after that, so no string is hashed per frame.
const Parameters& Ids() {
    static const Parameters ids;
    return ids;
}

}  // namespace

void AnimatorController::Describe(Engine::Schema<AnimatorController>& type) {
    type.Field("_anim", &AnimatorController::_anim);
}

void AnimatorController::Jump() {
    if (Engine::Animator* anim = _anim.Get()) anim->SetTrigger(Ids().jump);
}

void AnimatorController::Land() {
    if (Engine::Animator* anim = _anim.Get()) {
        // InAir() leaves this flag set, and Land is the method that clears it, so each InAir needs
        // a later Land.
        anim->SetBool(Ids().inAir, false);
        anim->SetTrigger(Ids().land);
    }
}

void AnimatorController::InAir() {
    if (Engine::Animator* anim = _anim.Get()) anim->SetBool(Ids().inAir, true);
}

void AnimatorController::Damage() {
    if (Engine::Animator* anim = _anim.Get()) anim->SetTrigger(Ids().damage);
}

void AnimatorController::SetMovement(float speed) {
    Engine::Animator* anim = _anim.Get();
    if (!anim) return;
    // The idle comparison is strict: a speed of exactly 0.5 still counts as idle, while 5 sets
    // walking and leaves running off.
    bool walking = speed > IdleThreshold && speed != RunThreshold;
    bool running = speed > RunThreshold;
    anim->SetBool(Ids().isWalking, walking);
    anim->SetBool(Ids().isRunning, running);
}

}  // namespace Halvo
