/*
 * Steers an enemy by setting its body's velocity in FixedUpdate. Initialize records the start
 * point that Fly measures from; Crawl and Fly both reverse _direction when the way ahead ends, and
 * the flip is set afterwards so that it matches the new heading.
 */
#include "halvo/kit/cartridges/Walker.h"

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Time.h"

namespace Halvo {
namespace {

/// Radians per second of a flier's sway.
constexpr float SwayRate = 3;

}  // namespace

void Walker::Describe(Engine::Schema<Walker>& type) {
    type.Base<HalvoActor>()
        .Field("_groundLayer", &Walker::_groundLayer)
        .Field("_direction", &Walker::_direction)
        .Field("_lookAhead", &Walker::_lookAhead)
        .Field("_flies", &Walker::_flies)
        .Field("_range", &Walker::_range)
        .Field("_sway", &Walker::_sway);
}

void Walker::Initialize(LevelLoader& loader, std::shared_ptr<HalvoActorData> data) {
    HalvoActor::Initialize(loader, std::move(data));
    _start = GetObject().Position();
    _flightTime = 0;
}

void Walker::FixedUpdate() {
    if (!Data() || IsPaused() || IsDead()) return;
    float speed = Data()->_speed;
    if (_flies)
        Fly(speed);
    else
        Crawl(speed);
    SetFlip(_direction);
}

void Walker::Crawl(float speed) {
    Engine::Rigidbody2D* body = Rigid();
    if (!body) return;
    glm::vec2 at = glm::vec2(GetObject().Position()) + glm::vec2(0, 0.5f);
    glm::vec2 ahead{_direction, 0};
    bool wall = bool(Engine::Physics2D::Raycast(at, ahead, _lookAhead, _groundLayer));
    // The probe runs from half a unit above the position to half a unit below it: at height 2 it
    // covers 2.5 down to 1.5.
    bool floor = bool(Engine::Physics2D::Raycast(at + ahead * _lookAhead, {0, -1}, 1.0f, _groundLayer));
    if (wall || !floor) _direction = -_direction;
    body->SetVelocity({_direction * speed, body->Velocity().y});
}

void Walker::Fly(float speed) {
    Engine::Rigidbody2D* body = Rigid();
    if (!body) return;
    _flightTime += Engine::Time::DeltaTime();
    glm::vec3 at = GetObject().Position();
    // Testing the heading too stops a flier that is still outside from reversing again on the next
    // step. With start 10 and range 3 it turns beyond 7 and 13.
    if ((at.x < _start.x - _range && _direction < 0) || (at.x > _start.x + _range && _direction > 0))
        _direction = -_direction;
    // This is the derivative of _sway * sin(SwayRate * t), so a _sway of 0.5 peaks at 1.5 units
    // per second.
    float rise = _sway * SwayRate * std::cos(_flightTime * SwayRate);
    body->SetVelocity({_direction * speed, rise});
}

}  // namespace Halvo
