#pragma once
#include <cstdint>

namespace Engine {

/// Turns real time into whole logic frames at exactly 60 a second. Time is counted in whole
/// nanoseconds times the rate, so no rounding drifts over a long run. After a stall at most
/// MaxCatchUpFrames are run and the rest of the backlog is dropped.
class FramePacer {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr int MaxCatchUpFrames = 5;
    static constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

    /// Adds the real time that passed; returns the logic frames due now.
    int Advance(int64_t nanoseconds);
    /// The share of a frame that has passed since the last frame due, 0..1: how far drawing
    /// should carry bodies from their last logic position towards the next.
    float Alpha() const { return float(double(_accumulated) / double(NanosecondsPerSecond)); }
    /// Real time until the next frame is due.
    int64_t NanosecondsToNextFrame() const {
        return (NanosecondsPerSecond - _accumulated + FramesPerSecond - 1) / FramesPerSecond;
    }
    void Reset() { _accumulated = 0; }

private:
    int64_t _accumulated = 0;  ///< Nanoseconds times FramesPerSecond, below one second.
};

}  // namespace Engine
