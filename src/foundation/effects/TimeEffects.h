#pragma once
#include "engine/tasks/Task.h"

namespace Effects {

/// Hit-stop and slow-motion moments made with the time scale.
class TimeEffects {
public:
    TimeEffects() = delete;

    /// Freezes scaled time for real-time milliseconds; does nothing while a freeze is waiting.
    static Engine::Task<void> Stop(int milliseconds);
    /// Drops the time scale to almost nothing and eases it back to 1 over half a second of
    /// scaled time (fire-and-forget).
    static void Slowdown();

    static bool Waiting() { return _waiting; }

private:
    static Engine::Task<void> SlowdownSteps();
    static inline bool _waiting = false;
};

}  // namespace Effects
