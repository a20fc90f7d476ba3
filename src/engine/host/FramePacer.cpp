#include "engine/host/FramePacer.h"

#include <algorithm>

namespace Engine {

int FramePacer::Advance(int64_t nanoseconds) {
    // Anything beyond a second is a stall either way; the bound keeps the product in range.
    _accumulated += std::clamp<int64_t>(nanoseconds, 0, NanosecondsPerSecond) * FramesPerSecond;
    int due = 0;
    while (_accumulated >= NanosecondsPerSecond - EarlyBy) {
        _accumulated -= NanosecondsPerSecond;
        ++due;
    }
    if (due > MaxCatchUpFrames) {
        // The backlog beyond the catch-up is dropped; the part of a frame already begun is kept.
        due = MaxCatchUpFrames;
        _accumulated = std::max<int64_t>(_accumulated, 0);
    }
    return due;
}

}  // namespace Engine
