// Frame cost of a horde in the game against the same crowd on bare physics, in one process.
#include <algorithm>
#include <cstdio>

#include "Horde.h"

namespace Bench {

FrameStats FrameStats::Of(std::vector<double> frames) {
    FrameStats stats;
    if (frames.empty()) return stats;
    for (double f : frames) stats.mean += f;
    stats.mean /= double(frames.size());
    std::sort(frames.begin(), frames.end());
    stats.p99 = frames[std::min(frames.size() - 1, size_t(double(frames.size()) * 0.99))];
    return stats;
}

}  // namespace Bench

int main() {
    using namespace Bench;
    for (int n : {500, 2000, 4000}) {
        HordeSpec spec;
        spec.enemies = n;
        FrameStats game = RunGameHorde(spec);
        FrameStats bare = RunBareHorde(spec);
        std::printf("horde n=%d game_ms=%.3f p99_ms=%.3f box2d_ms=%.3f ratio=%.2f\n", n, game.mean, game.p99,
                    bare.mean, bare.mean > 0 ? game.mean / bare.mean : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
