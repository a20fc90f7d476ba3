#include "engine/host/FramePacer.h"

#include <algorithm>

namespace Engine {

int FramePacer::Advance(int64_t nanoseconds) {
    // Anything beyond a second is a stall either way; the bound keeps the product in range.
    _accumulated += std::clamp<int64_t>(nanoseconds, 0, NanosecondsPerSecond) * FramesPerSecond;
    int64_t due = _accumulated / NanosecondsPerSecond;
    _accumulated %= NanosecondsPerSecond;
    return int(std::min<int64_t>(due, MaxCatchUpFrames));
}

}  // namespace Engine
