#pragma once
#include <algorithm>
#include <cstdint>

namespace Engine {

/// Frame time. Logic always advances in steps of 1/60 s of scaled time.
class Time {
public:
    static constexpr float FixedDeltaTime = 1.0f / 60.0f;
    /// The fastest time scale: one frame then takes at most this many physics steps, so scaled
    /// time and the physics never part, however fast a slow-motion effect or a cheat runs.
    static constexpr float MaxTimeScale = 8;

    /// Scaled time of the current frame (1/60 s times the time scale).
    static float DeltaTime() { return _deltaTime; }
    /// The frame's length in real seconds, untouched by the time scale.
    static float UnscaledDeltaTime() { return FixedDeltaTime; }
    static float TimeScale() { return _timeScale; }
    /// 0 stands still; the scale is kept within 0..MaxTimeScale (not a number counts as 0).
    static void SetTimeScale(float scale) { _timeScale = scale > 0 ? std::min(scale, MaxTimeScale) : 0; }
    /// Scaled seconds since start.
    static double Now() { return _time; }
    /// Unscaled seconds since start.
    static double UnscaledNow() { return _unscaledTime; }
    static uint64_t FrameCount() { return _frameCount; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    /// Advances the clocks by one logic frame (called by the world).
    static void Advance();
    static void Reset();

private:
    static inline float _timeScale = 1;
    static inline float _deltaTime = FixedDeltaTime;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline uint64_t _frameCount = 0;
    static inline int _targetFrameRate = 60;
};

}  // namespace Engine
