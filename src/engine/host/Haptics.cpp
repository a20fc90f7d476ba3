/*
 * Hands each pulse to the listeners of one event shared program-wide.
 */
#include "engine/host/Haptics.h"

namespace Engine {

Event<HapticPulse>& Haptics::Pulsed() {
    static Event<HapticPulse> event;
    return event;
}

void Haptics::Pulse(HapticPulse pulse) { Pulsed().Raise(pulse); }

}  // namespace Engine
