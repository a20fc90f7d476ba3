/*
 * Computes one step of damped speed from the console's stick and a shared set of tuning values.
 * The horizontal and vertical entry points differ in the stick axis and damping values they hand
 * to Damp, which does the arithmetic. Nothing is kept between calls, so the caller stores the
 * returned speed and passes it back in on the next step.
 */
#include "halvo/kit/MovementConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "halvo/kit/KitConsole.h"

namespace Halvo {
namespace {

/// Below this the stick counts as let go.
constexpr float StickDeadZone = 0.01f;

}  // namespace

void MovementConfig::Describe(Engine::Schema<MovementConfig>& type) {
    type.Field("Speed", &MovementConfig::Speed)
        .Field("MaxSpeedWalk", &MovementConfig::MaxSpeedWalk)
        .Field("MaxSpeedRun", &MovementConfig::MaxSpeedRun)
        .Field("JumpPower", &MovementConfig::JumpPower)
        .Field("CoyoteTimeDuration", &MovementConfig::CoyoteTimeDuration)
        .Field("JumpBufferDuration", &MovementConfig::JumpBufferDuration)
        .Field("HorizontalDampingBasic", &MovementConfig::HorizontalDampingBasic)
        .Field("HorizontalDampingWhenStopping", &MovementConfig::HorizontalDampingWhenStopping)
        .Field("HorizontalDampingWhenTurning", &MovementConfig::HorizontalDampingWhenTurning)
        .Field("VerticalDampingBasic", &MovementConfig::VerticalDampingBasic)
        .Field("VerticalDampingWhenStopping", &MovementConfig::VerticalDampingWhenStopping)
        .Field("VerticalDampingWhenTurning", &MovementConfig::VerticalDampingWhenTurning)
        .Field("VerticalDamping", &MovementConfig::VerticalDamping)
        .Field("GroundCheckSize", &MovementConfig::GroundCheckSize);
}

float MovementCalculator::Damp(float speed, float input, float push, float basic, float stopping,
                               float turning, float limit, float deltaTime) {
    // The push comes before the case is chosen, so turning is judged on the pushed speed: at speed
    // 0.5, input -1 and push 1, v is already -0.5 and gets the basic damping.
    float v = speed + input * push;
    float damping = basic;
    if (std::abs(input) < StickDeadZone)
        damping = stopping;
    else if ((input >= 0) != (v >= 0))
        damping = turning;
    // Damping is the share lost per tenth of a second, whatever the step length: 0.18 keeps 0.82
    // of the speed after 0.1 s and 0.82 squared after 0.2 s. It must not exceed 1, since a
    // negative base with a fractional exponent gives NaN.
    v *= std::pow(1 - damping, deltaTime * 10);
    // The limit must not be negative, because std::clamp needs its lower bound to be no greater
    // than the upper one.
    return std::clamp(v, -limit, limit);
}

float MovementCalculator::CalculateHorizontalForce(float startForce, const MovementConfig& mov,
                                                   bool running) {
    return Damp(startForce, KitConsole::CurrentMovement().x, mov.Speed, mov.HorizontalDampingBasic,
                mov.HorizontalDampingWhenStopping, mov.HorizontalDampingWhenTurning,
                running ? mov.MaxSpeedRun : mov.MaxSpeedWalk, Engine::Time::DeltaTime());
}

// The push and the walk and run limits are the horizontal ones; only the three damping values are
// separate. VerticalDamping plays no part here.
float MovementCalculator::CalculateVerticalForce(float startForce, const MovementConfig& mov, bool running) {
    return Damp(startForce, KitConsole::CurrentMovement().y, mov.Speed, mov.VerticalDampingBasic,
                mov.VerticalDampingWhenStopping, mov.VerticalDampingWhenTurning,
                running ? mov.MaxSpeedRun : mov.MaxSpeedWalk, Engine::Time::DeltaTime());
}

}  // namespace Halvo
