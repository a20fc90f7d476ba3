#pragma once
#include <cstdint>

#include "engine/scene/Event.h"

namespace Engine {

/// The phone's vibration patterns.
enum class HapticPulse : uint8_t { ShortVibrate, Light, Medium, Heavy, Success };

/// Pulses of the device's vibration motor. A desktop has none, so a pulse only tells its
/// listeners (tests, and a phone build's motor driver).
class Haptics {
public:
    static void Pulse(HapticPulse pulse);
    /// Raised with every pulse asked for.
    static Event<HapticPulse>& Pulsed();
};

}  // namespace Engine
