#pragma once
#include "engine/scene/Event.h"

namespace Core {

/// The process-wide cooperative pause: a flag and two events. Nothing is stopped by force and
/// the time scale is untouched; whatever must stand still tests the flag in its per-frame step
/// or follows the events.
class PauseManager {
public:
    PauseManager() = delete;

    /// Sets the flag, then raises `OnPause` or `OnUnpause`, also when the flag already had
    /// that value.
    static void SetPause(bool pause);
    /// Clears the flag and drops every subscriber of both events, raising nothing. Used when a
    /// new scene begins, so that components of the scene left behind hear nothing more.
    static void ResetPause();

    /// The flag; writing it directly changes it without an event.
    static inline bool Pause = false;
    static inline Engine::Event<> OnPause;
    static inline Engine::Event<> OnUnpause;
};

}  // namespace Core
