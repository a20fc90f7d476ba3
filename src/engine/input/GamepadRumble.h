#pragma once
#include <functional>

#include "engine/tasks/Task.h"

namespace Engine {

/// The ease-in-out fall from 1 at u = 0 to 0 at u = 1, flat at both ends: 1 - 3u^2 + 2u^3.
float EaseOut01(float u);

/// Rumbles the current gamepad: resumes haptics; with no gamepad it ends there. Otherwise it calls
/// `onGamepad`, then each frame sets both motors to intensity x EaseOut01(t / duration) while the
/// scaled time t is below the duration, then stops the motors and pauses haptics. A rumble whose
/// gamepad is unplugged ends at once, leaving the other gamepads alone.
Task<void> RumbleGamepad(float duration, float intensity, std::function<void()> onGamepad = {});

}  // namespace Engine
