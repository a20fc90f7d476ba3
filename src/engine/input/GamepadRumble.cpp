/*
 * Fades both motors of one gamepad from strong to still, setting a new speed each frame from a
 * coroutine.
 */
#include "engine/input/GamepadRumble.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace Engine {

float EaseOut01(float u) {
    u = glm::clamp(u, 0.0f, 1.0f);
    return 1 - 3 * u * u + 2 * u * u * u;
}

Task<void> RumbleGamepad(float duration, float intensity, std::function<void()> onGamepad) {
    Input::ResumeHaptics();
    Gamepad* current = Gamepad::Current();
    if (!current) co_return;
    const int id = current->Id();
    if (onGamepad) onGamepad();
    for (float t = 0; t < duration;) {
        // Time moves first: with a duration of 1 and frames of 0.25, the factors are about 0.84,
        // 0.5, 0.16 and 0.
        t += Time::DeltaTime();
        // The pad is looked up anew after each wait, since a pointer kept across frames could
        // dangle.
        Gamepad* pad = Gamepad::Find(id);
        if (!pad) co_return;  // Unplugged: its motor state went with it.
        float speed = intensity * EaseOut01(t / duration);
        pad->SetMotorSpeeds(speed, speed);
        co_await NextFrame();
    }
    if (Gamepad* pad = Gamepad::Find(id)) pad->SetMotorSpeeds(0, 0);
    Input::PauseHaptics();
}

}  // namespace Engine
