/*
 * Changes the global time scale from coroutines: Stop holds it at zero for a while, and Slowdown
 * starts a ramp that rewrites it every frame. Both write the same scale, so the latest write
 * counts.
 */
#include "foundation/effects/TimeEffects.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Effects {
namespace {
constexpr float SlowdownSeconds = 0.5f;
constexpr float SlowestScale = 0.01f;
}  // namespace

Engine::Task<void> TimeEffects::Stop(int milliseconds) {
    if (_waiting) co_return;
    Engine::Time::SetTimeScale(0);
    _waiting = true;
    // Scaled time stands still at scale 0, so this wait has to count real seconds.
    co_await Engine::WaitRealSeconds(static_cast<float>(milliseconds) / 1000.0f);
    Engine::Time::SetTimeScale(1);
    _waiting = false;
}

void TimeEffects::Slowdown() { Engine::Tasks::Adopt(SlowdownSteps()); }

Engine::Task<void> TimeEffects::SlowdownSteps() {
    float countdown = SlowdownSeconds;
    Engine::Time::SetTimeScale(SlowestScale);
    while (countdown > 0) {
        countdown -= Engine::Time::DeltaTime();
        // The scale climbs as the countdown falls: 0.25 left gives 1 - 0.99 * 0.5 = 0.505.
        Engine::Time::SetTimeScale(countdown < 0 ? 1
                                                 : 1 - (1 - SlowestScale) * std::min(2 * countdown, 1.0f));
        co_await Engine::NextFrame();
    }
    Engine::Time::SetTimeScale(1);
}

}  // namespace Effects
