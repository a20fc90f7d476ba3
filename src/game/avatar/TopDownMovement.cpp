/*
 * Turns the current input into the avatar's velocity, facing and walking animation, once per
 * HandleMovement call. Initialize has to come first, since HandleMovement returns at once without
 * it. SetPause works on the body directly and holds its velocity across the pause.
 */
#include "game/avatar/TopDownMovement.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/session/InputHandler.h"

namespace Morvanthel {

void TopDownMovement::Describe(Engine::Schema<TopDownMovement>& type) {
    type.Field("_actor", &TopDownMovement::_actor)
        .Field("_layerMask", &TopDownMovement::_layerMask)
        .Field("_rigid", &TopDownMovement::_rigid)
        .Field("_anim", &TopDownMovement::_anim)
        .Field("_isMoving", &TopDownMovement::_isMoving)
        .Field("_player", &TopDownMovement::_player)
        .Field("Slowdown", &TopDownMovement::Slowdown)
        .Field("IsRolling", &TopDownMovement::IsRolling)
        .Field("_extraSpeed", &TopDownMovement::_extraSpeed);
}

void TopDownMovement::Initialize(Player& player, FlipAction flip) {
    _player = Engine::Ref<Player>(player);
    _flip = std::move(flip);
    _initialized = true;
}

void TopDownMovement::SetPause(bool pause) {
    Engine::Rigidbody2D* rigid = _rigid.Get();
    if (!rigid) return;
    // Calls should alternate: a second pause in a row would store the zero set by the first.
    if (pause) {
        _storedVelocity = rigid->Velocity();
        rigid->SetVelocity(glm::vec2(0));
    } else {
        rigid->SetVelocity(_storedVelocity);
    }
}

void TopDownMovement::HandleMovement() {
    if (!_initialized || Core::PauseManager::Pause) return;
    Player* player = _player.Get();
    Stats* stats = player ? player->Stats.Get() : nullptr;
    if (!stats) return;
    // The gain builds up per call and nothing here takes it back; 5000 calls add 1 to the speed.
    if (stats->ToTheMoon) _extraSpeed += ToTheMoonGain;
    float speed = stats->MovementSpeed() + _extraSpeed;
    // Slowdown wins over a roll, and swamp applies on top of either: 10 becomes 10 x 0.25 x 0.6 =
    // 1.5.
    if (Slowdown)
        speed *= SlowdownFactor;
    else if (IsRolling)
        speed *= stats->RollSpeed();
    if (GroundSensor* ground = player->BiomeDetector().Get(); ground && ground->OnSwamp())
        speed *= SwampFactor;

    RunServices* run = RunServices::Current();
    InputHandler* input = run ? run->RunInputHandler() : nullptr;
    // Without an input handler the body is stopped and does not coast on its last velocity.
    glm::vec2 movement = input ? input->Movement() : glm::vec2(0);
    glm::vec2 velocity = movement * speed;
    if (stats->InvertedControls) velocity = -velocity;
    if (Engine::Rigidbody2D* rigid = _rigid.Get()) rigid->SetVelocity(velocity);
    _currentDirection = glm::vec3(velocity, 0);

    if (_flip) {
        // Facing follows the raw input, before any inversion; within the dead zone the last facing
        // stays.
        if (movement.x > FacingDeadZone)
            _flip(false);
        else if (movement.x < -FacingDeadZone)
            _flip(true);
    }
    if (Engine::Animator* anim = _anim.Get())
        anim->SetBool("Walking",
                      std::abs(movement.x) > WalkingDeadZone || std::abs(movement.y) > WalkingDeadZone);
}

}  // namespace Morvanthel
