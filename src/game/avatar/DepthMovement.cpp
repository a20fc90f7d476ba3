/*
 * Drives a 3D body's x and y velocity from the move input each frame and tells the animator
 * whether the avatar walks. Nothing moves until Initialize has supplied the stats, and SetPause
 * freezes and restores the body around a pause.
 */
#include "game/avatar/DepthMovement.h"

#include "foundation/core/PauseManager.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/session/InputHandler.h"

namespace Morvanthel {

void DepthMovement::Describe(Engine::Schema<DepthMovement>& type) {
    type.Field("_actor", &DepthMovement::_actor)
        .Field("_layerMask", &DepthMovement::_layerMask)
        .Field("_rigid", &DepthMovement::_rigid)
        .Field("_anim", &DepthMovement::_anim)
        .Field("Slowdown", &DepthMovement::Slowdown)
        .Field("IsRolling", &DepthMovement::IsRolling);
}

void DepthMovement::Initialize(Stats& stats) {
    _stats = &stats;
    _initialized = true;
}

void DepthMovement::SetPause(bool pause) {
    auto* rigid = _rigid.Get();
    if (!rigid) return;
    if (pause) {
        glm::vec3 velocity = rigid->Velocity();
        // Only x and y are kept, so z is 0 on resuming. Pausing twice in a row would store the
        // zero velocity set below.
        _storedVelocity = {velocity.x, velocity.y};
        rigid->SetVelocity(glm::vec3(0));
    } else {
        rigid->SetVelocity({_storedVelocity.x, _storedVelocity.y, 0});
    }
}

void DepthMovement::HandleMovement() {
    // Leaving early in a pause also keeps the input from overwriting the zero velocity set by
    // SetPause.
    if (!_initialized || Core::PauseManager::Pause) return;
    auto* stats = _stats.Get();
    auto* run = RunServices::Current();
    InputHandler* input = run ? run->RunInputHandler() : nullptr;
    glm::vec2 move = input ? input->Movement() : glm::vec2(0);
    float speed = stats ? stats->MovementSpeed() : 0;
    // Slowdown wins over rolling: a speed of 4 becomes 1 and the roll factor is not applied.
    if (Slowdown)
        speed *= SlowdownFactor;
    else if (IsRolling && stats)
        speed *= stats->RollSpeed();
    if (auto* rigid = _rigid.Get()) rigid->SetVelocity({move.x * speed, move.y * speed, 0});
    // Tests the input, not the speed, so standing still with a high speed stat is not walking.
    _isMoving = std::abs(move.x) > WalkThreshold || std::abs(move.y) > WalkThreshold;
    if (auto* anim = _anim.Get()) anim->SetBool("Walking", _isMoving);
}

}  // namespace Morvanthel
