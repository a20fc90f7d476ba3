#pragma once
#include "engine/data/Schema.h"

namespace Halvo {

/// Tuning of platform movement, shared by actors that move alike.
class MovementConfig {
public:
    static void Describe(Engine::Schema<MovementConfig>& type);

    float Speed = 1;
    float MaxSpeedWalk = 8;
    float MaxSpeedRun = 12;
    float JumpPower = 12;
    float CoyoteTimeDuration = 0.5f;
    float JumpBufferDuration = 0.5f;
    float HorizontalDampingBasic = 0.18f;
    float HorizontalDampingWhenStopping = 0.5f;
    float HorizontalDampingWhenTurning = 0.3f;
    float VerticalDampingBasic = 0.18f;
    float VerticalDampingWhenStopping = 0.5f;
    float VerticalDampingWhenTurning = 0.3f;
    float VerticalDamping = 0.5f;
    float GroundCheckSize = 0.2f;
};

/// The damping rule of platform movement, for code that moves without a controller.
class MovementCalculator {
public:
    MovementCalculator() = delete;

    /// One step of speed under an input value: push, damp by the case, clamp to the limit.
    static float Damp(float speed, float input, float push, float basic, float stopping, float turning,
                      float limit, float deltaTime);
    /// The horizontal and vertical speed after one step under the console's stick.
    static float CalculateHorizontalForce(float startForce, const MovementConfig& mov, bool running);
    static float CalculateVerticalForce(float startForce, const MovementConfig& mov, bool running);
};

}  // namespace Halvo
