/*
 * Moves two kinds of object relative to the avatar, both through MoveTowards. The orb steps once
 * per frame with a speed that starts negative and keeps growing, so a single formula gives first
 * the retreat and then the chase. The summon picks a random spot in Update whenever its timer runs
 * out, and FixedUpdate carries its body there at a constant step.
 */
#include "game/world/CorruptionOrb.h"

#include "engine/data/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"

namespace Morvanthel {

namespace {

constexpr float SlowestBurst = -0.5f, FastestBurst = -1.5f;

Engine::Ref<Engine::Object> AvatarRef() {
    RoundManager* run = RoundManager::Instance();
    Player* player = run ? run->Player() : nullptr;
    return player ? player->GetObjectRef() : Engine::Ref<Engine::Object>();
}

}  // namespace

// From (0, 0) toward (3, 4) the distance is 5, so a step of -0.5 gives (-0.3, -0.4), and a step of
// 5 or more lands exactly on the target. The zero-distance test comes first because the direction
// is found by dividing by the distance.
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float step) {
    glm::vec2 toward = target - current;
    float distance = glm::length(toward);
    if (distance == 0 || (step >= 0 && distance <= step)) return target;
    return current + toward / distance * step;
}

void CorruptionOrb::Describe(Engine::Schema<CorruptionOrb>& type) {
    type.Field("_trails", &CorruptionOrb::_trails)
        .Field("_speed", &CorruptionOrb::_speed)
        .Field("_player", &CorruptionOrb::_player)
        .Operation("Kill", &CorruptionOrb::Kill);
}

void CorruptionOrb::Awake() {
    _player = AvatarRef();
    // Both bounds are negative, so the orb starts by backing away from the avatar.
    _speed = Engine::Random::Cosmetic().Range(SlowestBurst, FastestBurst);
    Engine::Object& self = GetObject();
    glm::vec2 burst = Engine::Random::Cosmetic().InsideUnitCircle() * BurstRadius;
    self.SetPosition(self.Position() + glm::vec3(burst, 0));
    if (Engine::TrailRenderer* trail = _trails.Get()) trail->SetEnabled(true);
    self.SetActive(true);
}

void CorruptionOrb::Update() {
    Engine::Object* player = _player.Get();
    if (!player) return;
    Engine::Object& self = GetObject();
    glm::vec2 avatar(player->Position());
    self.SetPosition(glm::vec3(MoveTowards(glm::vec2(self.Position()), avatar, _speed), 0));
    // Starting at -1, the speed takes about ten frames to reach zero, and then the orb turns back.
    // It has no upper limit, but MoveTowards stops at the avatar, so a large step can't fly past
    // and miss the arrival test.
    _speed += Acceleration;
    if (glm::distance(glm::vec2(self.Position()), avatar) < ArriveDistance) Kill();
}

void CorruptionOrb::Kill() { GetObject().SetActive(false); }

void Summon::Describe(Engine::Schema<Summon>& type) {
    type.Field("_rigid", &Summon::_rigid)
        .Field("_sprite", &Summon::_sprite)
        .Field("_timerStart", &Summon::_timerStart)
        .Field("_speed", &Summon::_speed)
        .Field("_distance", &Summon::_distance)
        .Field("_timer", &Summon::_timer)
        .Field("_targetPos", &Summon::_targetPos)
        .Field("_xFlip", &Summon::_xFlip)
        .Field("_playerTransform", &Summon::_playerTransform)
        .Operation("ResetPos", &Summon::ResetPos)
        .Operation("HandleMovement", &Summon::HandleMovement);
}

void Summon::Start() {
    _playerTransform = AvatarRef();
    if (Engine::Object* player = _playerTransform.Get()) GetObject().SetPosition(player->Position());
}

void Summon::Update() {
    if (Core::PauseManager::Pause) return;
    _timer -= Engine::Time::DeltaTime();
    if (_timer <= 0) ResetPos();
}

// Without an avatar it returns before the timer is reset, so Update tries again every unpaused
// frame.
void Summon::ResetPos() {
    Engine::Object* player = _playerTransform.Get();
    if (!player) return;
    glm::vec3 avatar = player->Position();
    glm::vec2 spot = glm::vec2(avatar) + Engine::Random::Gameplay().InsideUnitCircle() * _distance;
    _targetPos = glm::vec3(spot, avatar.z);
    _timer = _timerStart;
    glm::vec2 facing = _xFlip ? glm::vec2(-1, 0) : glm::vec2(1, 0);
    // A negative dot product means the spot lies behind. Unflipped, a spot 3 units to the left
    // gives -3 and turns the sprite; a spot straight above gives 0 and keeps the facing.
    if (glm::dot(glm::vec2(_targetPos - GetObject().Position()), facing) < 0) Turn(nullptr);
}

void Summon::Turn(Engine::Object*) {
    _xFlip = !_xFlip;
    if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetFlipX(_xFlip);
}

void Summon::FixedUpdate() {
    if (Core::PauseManager::Pause) return;
    Engine::Rigidbody2D* body = _rigid.Get();
    if (!body) return;
    // The speed is a distance per physics step. Once on the spot, the body stays there until
    // ResetPos picks another.
    body->MovePosition(MoveTowards(body->Position(), glm::vec2(_targetPos), _speed));
}

}  // namespace Morvanthel
