#pragma once
#include <cmath>
#include <cstdint>
#include <ctime>
#include <glm/glm.hpp>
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
    /// A packed crowd: no shots, nobody dies, and the avatar stands still, so that the crowd
    /// presses into one solid mass around it.
    bool packed = false;
    float StartSpread() const { return std::sqrt(float(enemies)); }
    int ShotCount() const { return packed ? 0 : Projectiles; }
    /// Where the avatar is at a time in seconds.
    glm::vec2 AvatarAt(float time) const {
        if (packed) return {AvatarOrbit, 0};
        return {std::cos(time * AvatarTurnRate) * AvatarOrbit, std::sin(time * AvatarTurnRate) * AvatarOrbit};
    }
};

/// Milliseconds of this thread's CPU time.
inline double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

/// Milliseconds of the monotonic clock, the same in every process.
inline double WallMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

/// How the game starts: wall time from launch to the drawn title, the slower of the two scene
/// changes on the way into a run, and the memory once that run has played undrawn.
struct StartStats {
    double titleMs = 0;
    double sceneMs = 0;
    double rssMb = 0;
    double peakMb = 0;
    // The same run with a horde around the avatar, drawn.
    int drawnHorde = 0;
    int drawCalls = 0;
    int drawQuads = 0;
    double drawMs = 0;
};

/// Boots the game in this process, which has just been launched at `launchMs` (WallMs).
StartStats RunStart(double launchMs);

/// Mean and 99th percentile of frame times.
struct FrameStats {
    double mean = 0;
    double p99 = 0;
    long objectsMade = 0;  ///< Objects that shots and hits made while measured.
    double overlap = 0;    ///< Mean depth by which touching enemies overlap at the end.
    static FrameStats Of(std::vector<double> frames);
};

/// The run of median mean among several runs of one workload.
FrameStats Median(std::vector<FrameStats> runs);

/// Mean depth of overlap of the touching pairs among circles of one radius.
double MeanOverlap(const std::vector<glm::vec2>& centres, float radius);

/// The horde in the real game: the run, the avatar, enemies and shots from the game's templates.
FrameStats RunGameHorde(const HordeSpec& spec);
/// The same crowd on bare physics: one body per enemy and per shot, nothing else.
FrameStats RunBareHorde(const HordeSpec& spec);

}  // namespace Bench
