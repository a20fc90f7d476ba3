#pragma once
#include <cstdint>

namespace Engine {

/// Frame time. Logic always advances in steps of 1/60 s of scaled time.
class Time {
public:
    static constexpr float FixedDeltaTime = 1.0f / 60.0f;

    /// Scaled time of the current frame (1/60 s times the time scale).
    static float DeltaTime() { return _deltaTime; }
    /// The frame's length in real seconds, untouched by the time scale.
    static float UnscaledDeltaTime() { return FixedDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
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
