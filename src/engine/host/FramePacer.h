#pragma once
#include <cstdint>

namespace Engine {

/// Turns real time into whole logic frames at exactly 60 a second. Time is counted in whole
/// nanoseconds times the rate, so no rounding drifts over a long run. A frame falls due up to an
/// eighth of a frame early, the debt carried into the next, so that a display running at the
/// logic rate with a jittery clock still gets one frame per refresh rather than none then two.
/// After a stall at most MaxCatchUpFrames are run and the rest of the backlog is dropped.
class FramePacer {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr int MaxCatchUpFrames = 5;
    static constexpr int64_t NanosecondsPerSecond = 1'000'000'000;
    /// How early a frame may fall due, in the accumulator's units (an eighth of a frame).
    static constexpr int64_t EarlyBy = NanosecondsPerSecond / 8;

    /// Adds the real time that passed; returns the logic frames due now.
    int Advance(int64_t nanoseconds);
    /// The share of a frame that has passed since the last frame due, 0..1: how far drawing
    /// should carry bodies from their last logic position towards the next.
    float Alpha() const {
        return _accumulated <= 0 ? 0.0f : float(double(_accumulated) / double(NanosecondsPerSecond));
    }
    /// Real time until the next frame is due.
    int64_t NanosecondsToNextFrame() const {
        int64_t left = NanosecondsPerSecond - EarlyBy - _accumulated;
        return left <= 0 ? 0 : (left + FramesPerSecond - 1) / FramesPerSecond;
    }
    void Reset() { _accumulated = 0; }

private:
    int64_t _accumulated = 0;  ///< Nanoseconds times FramesPerSecond not yet run (negative: run early).
};

}  // namespace Engine
