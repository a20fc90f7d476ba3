// Frame cost of a horde in the game against the same crowd on bare physics, in one process.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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

int main(int argc, char** argv) {
    using namespace Bench;
    // With arguments, only the crowd sizes named, and with --game or --bare only that side
    // (for profiling one of them).
    std::vector<int> sizes;
    bool gameSide = true, bareSide = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--game")
            bareSide = false;
        else if (arg == "--bare")
            gameSide = false;
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {500, 2000, 4000};
    int status = 0;
    for (int n : sizes) {
        HordeSpec spec;
        spec.enemies = n;
        FrameStats game = gameSide ? RunGameHorde(spec) : FrameStats{};
        FrameStats bare = bareSide ? RunBareHorde(spec) : FrameStats{};
        std::printf("horde n=%d game_ms=%.3f p99_ms=%.3f box2d_ms=%.3f ratio=%.2f\n", n, game.mean, game.p99,
                    bare.mean, bare.mean > 0 ? game.mean / bare.mean : 0.0);
        std::fflush(stdout);
        if (game.objectsMade != 0) status = 1;  // firing and hitting must reuse pooled objects
    }
    return status;
}
