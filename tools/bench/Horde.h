#pragma once
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

namespace Bench {

/// The workload shared by both measurements.
struct HordeSpec {
    static constexpr float EnemyRadius = 0.4f;
    static constexpr float EnemySpeed = 2;         ///< Units per second.
    static constexpr float StartDistance = 10;     ///< Nearest start, from the avatar.
    static constexpr float AvatarOrbit = 6;        ///< Radius of the avatar's circle.
    static constexpr float AvatarTurnRate = 0.4f;  ///< Radians per second.
    static constexpr float ShotSpeed = 14;
    static constexpr float ShotRange = 18;      ///< A shot this far out starts again at the avatar.
    static constexpr float ShotRadius = 0.25f;  ///< The avatar's shot at its usual size.
    static constexpr int HitsToKill = 3;
    static constexpr int Projectiles = 200;
    static constexpr int WarmupFrames = 600;
    static constexpr int MeasuredFrames = 600;

    int enemies = 0;
    float StartSpread() const { return std::sqrt(float(enemies)); }
};

/// Milliseconds of this thread's CPU time.
inline double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

/// Mean and 99th percentile of frame times.
struct FrameStats {
    double mean = 0;
    double p99 = 0;
    long objectsMade = 0;  ///< Objects that shots and hits made while measured.
    static FrameStats Of(std::vector<double> frames);
};

/// The horde in the real game: the run, the avatar, enemies and shots from the game's templates.
FrameStats RunGameHorde(const HordeSpec& spec);
/// The same crowd on bare physics: one body per enemy and per shot, nothing else.
FrameStats RunBareHorde(const HordeSpec& spec);

}  // namespace Bench
