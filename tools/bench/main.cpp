// Frame cost of a horde in the game against the same crowd on bare physics, in one process.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Horde.h"

namespace Bench {

/// The argument that makes this program the child that measures the start.
constexpr const char* StartChild = "--start-child";

FrameStats FrameStats::Of(std::vector<double> frames) {
    FrameStats stats;
    if (frames.empty()) return stats;
    for (double f : frames) stats.mean += f;
    stats.mean /= double(frames.size());
    std::sort(frames.begin(), frames.end());
    stats.p99 = frames[std::min(frames.size() - 1, size_t(double(frames.size()) * 0.99))];
    return stats;
}

FrameStats Median(std::vector<FrameStats> runs) {
    if (runs.empty()) return {};
    std::sort(runs.begin(), runs.end(),
              [](const FrameStats& a, const FrameStats& b) { return a.mean < b.mean; });
    return runs[runs.size() / 2];
}

double MeanOverlap(const std::vector<glm::vec2>& centres, float radius) {
    // Sorted along x, each circle meets only those within a diameter further on.
    std::vector<glm::vec2> sorted = centres;
    std::sort(sorted.begin(), sorted.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    double total = 0;
    long pairs = 0;
    float diameter = 2 * radius;
    for (size_t i = 0; i < sorted.size(); ++i)
        for (size_t j = i + 1; j < sorted.size() && sorted[j].x - sorted[i].x < diameter; ++j) {
            float distance = glm::distance(sorted[i], sorted[j]);
            if (distance >= diameter) continue;
            total += diameter - distance;
            ++pairs;
        }
    return pairs ? total / double(pairs) : 0;
}

}  // namespace Bench

namespace {

/// Launches this program again to measure the game's start in a fresh process, and prints its
/// line. The child is told when it was launched, so that loading the program counts.
int MeasureStart(const char* self) {
    std::string launch = std::to_string(Bench::WallMs());
    char* args[] = {const_cast<char*>(self), const_cast<char*>(Bench::StartChild), launch.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ) != 0) return 1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Bench;
    if (argc == 3 && std::string_view(argv[1]) == StartChild) {
        StartStats start = RunStart(std::atof(argv[2]));
        std::printf("start ms=%.0f scene_ms=%.0f rss_mb=%.0f peak_mb=%.0f\n", start.titleMs, start.sceneMs,
                    start.rssMb, start.peakMb);
        std::printf("draw n=%d calls=%d cpu_ms=%.3f quads=%d\n", start.drawnHorde, start.drawCalls,
                    start.drawMs, start.drawQuads);
        return start.titleMs > 0 ? 0 : 1;
    }
    // With arguments, only the crowd sizes named (or "packed"), and with --game or --bare only
    // that side (for profiling one of them).
    std::vector<int> sizes;
    bool gameSide = true, bareSide = true, packedOnly = false;
    constexpr int PackedEnemies = 1000;
    constexpr int Rounds = 3;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--game")
            bareSide = false;
        else if (arg == "--bare")
            gameSide = false;
        else if (arg == "packed")
            packedOnly = true;
        else if (arg == "start")
            return MeasureStart(argv[0]);
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    // Named sizes run only the horde; "packed" runs only the packed crowd.
    bool only = !sizes.empty() || packedOnly;
    if (sizes.empty() && !packedOnly) sizes = {500, 2000, 4000};
    int status = only ? 0 : MeasureStart(argv[0]);
    std::fflush(stdout);
    auto print = [](const char* name, int n, const FrameStats& game, const FrameStats& bare) {
        std::printf("%s n=%d game_ms=%.3f p99_ms=%.3f box2d_ms=%.3f ratio=%.2f", name, n, game.mean, game.p99,
                    bare.mean, bare.mean > 0 ? game.mean / bare.mean : 0.0);
    };
    // Each side runs several times, in turn with the other, and the run of median cost stands
    // for it: a neighbour that slows the machine for a few seconds moves one run, not the ratio.
    auto measure = [&](const HordeSpec& spec, FrameStats& game, FrameStats& bare) {
        std::vector<FrameStats> games, bares;
        for (int round = 0; round < Rounds; ++round) {
            if (gameSide) games.push_back(RunGameHorde(spec));
            if (bareSide) bares.push_back(RunBareHorde(spec));
        }
        for (const FrameStats& run : games)
            if (run.objectsMade != 0) status = 1;  // firing and hitting must reuse pooled objects
        game = Median(std::move(games));
        bare = Median(std::move(bares));
    };
    for (int n : sizes) {
        HordeSpec spec;
        spec.enemies = n;
        FrameStats game, bare;
        measure(spec, game, bare);
        print("horde", n, game, bare);
        std::printf("\n");
        std::fflush(stdout);
    }
    if (!only || packedOnly) {
        HordeSpec spec;
        spec.enemies = PackedEnemies;
        spec.packed = true;
        FrameStats game, bare;
        measure(spec, game, bare);
        print("packed", spec.enemies, game, bare);
        std::printf(" overlap=%.3f box2d_overlap=%.3f\n", game.overlap, bare.overlap);
        std::fflush(stdout);
    }
    return status;
}
