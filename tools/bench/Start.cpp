// Start-up of the game in a process of its own: from launch to the title drawn, the changes of
// scene from the title to the hub and on to a run, and the memory of that run played on for a
// while without drawing.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Horde.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/host/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/actors/ActorData.h"
#include "game/actors/Enemy.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/session/Game.h"

namespace Bench {

namespace {

constexpr int RunFrames = 600;  ///< Ten seconds of the run, undrawn.
constexpr int DrawnHorde = 2000;
constexpr int SettleFrames = 30;  ///< Logic frames between the horde's arrival and the drawing.
constexpr int DrawnFrames = 60;

/// The process's resident memory in megabytes, from a line of /proc/self/status.
double StatusMb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::string(key).size()) / 1024.0;
    return 0;
}

/// The game booted without a window, with sound and input and nothing drawn: title, hub and
/// run, then the run played on. Its memory is that of the game itself,
/// without what a drawing context costs on the machine the bench runs on.
bool RunUndrawn(StartStats& stats) {
    Morvanthel::BootOptions options;
    options.seed = 7;
    options.window = false;
    if (!Morvanthel::Boot(options)) return false;
    auto& world = Engine::World::Get();
    for (auto [index, name] : {std::pair{1, "Hub"}, std::pair{2, "Run"}}) {
        world.LoadScene(index);
        for (int frame = 0; frame < 60 && !world.FindScene(name); ++frame) Engine::App::Get().Step(false);
    }
    if (!world.FindScene("Run")) return false;
    for (int frame = 0; frame < RunFrames; ++frame) Engine::App::Get().Step(false);
    stats.rssMb = StatusMb("VmRSS:");
    stats.peakMb = StatusMb("VmHWM:");
    std::fprintf(stderr, "start: undrawn run %.0f MB (%.0f MB not mapped from files)\n", stats.rssMb,
                 StatusMb("RssAnon:"));
    return true;
}

/// A copy of this process, made before anything is loaded, that waits for a byte on `go` and
/// then measures the undrawn run, writing rss and peak to `result`.
pid_t ForkUndrawn(int& go, int& result) {
    int goPipe[2], resultPipe[2];
    if (pipe(goPipe) != 0) return -1;
    if (pipe(resultPipe) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(goPipe[1]);
        close(resultPipe[0]);
        char byte = 0;
        StartStats stats;
        if (read(goPipe[0], &byte, 1) == 1 && RunUndrawn(stats)) {
            double figures[2] = {stats.rssMb, stats.peakMb};
            [[maybe_unused]] auto written = write(resultPipe[1], figures, sizeof figures);
        }
        std::fflush(stderr);
        _exit(0);
    }
    close(goPipe[0]);
    close(resultPipe[1]);
    go = goPipe[1];
    result = resultPipe[0];
    return child;
}

/// Asks for a scene by its build index and draws frames until it is the one shown.
double ChangeScene(int buildIndex, const std::string& name) {
    auto& world = Engine::World::Get();
    double start = WallMs();
    world.LoadScene(buildIndex);
    for (int frame = 0; frame < 60 && !world.FindScene(name); ++frame) Engine::App::Get().Step(true);
    return WallMs() - start;
}

/// The run's own avatar and HUD with a horde from the game's enemy template around it, drawn:
/// the draw calls of the last frame and the thread time that gathering and drawing take.
void MeasureDraw(StartStats& stats) {
    using namespace Morvanthel;
    RoundManager* run = RoundManager::Instance();
    if (!run || !run->Player()) return;
    glm::vec3 centre = run->Player()->GetObject().Position();
    auto data = std::make_shared<ActorData>(*Engine::Assets::Load<ActorData>("data/world/horde_grunt"));
    auto enemyTemplate = Engine::Content::LoadTemplate("run/horde_enemy");
    HordeSpec spec;
    spec.enemies = DrawnHorde;
    auto& random = Engine::Random::Gameplay();
    for (int i = 0; i < DrawnHorde; ++i) {
        glm::vec2 direction = random.OnUnitCircle();
        float distance = HordeSpec::StartDistance + random.Range(0.0f, spec.StartSpread());
        Engine::Object& object = Engine::Content::Instantiate(*enemyTemplate, nullptr,
                                                              centre + glm::vec3(direction * distance, 0));
        object.GetComponent<Enemy>()->Initialize(data);
    }
    for (int frame = 0; frame < SettleFrames; ++frame) Engine::App::Get().Step(false);
    auto& renderer = Engine::Renderer::Get();
    double total = 0;
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        Engine::App::Get().Step(false);
        double start = ThreadMs();
        renderer.DrawFrame();
        total += ThreadMs() - start;
    }
    stats.drawMs = total / DrawnFrames;
    stats.drawCalls = renderer.LastFrameStats().drawCalls;
    stats.drawQuads = renderer.LastFrameStats().quads;
    stats.drawnHorde = DrawnHorde;
}

}  // namespace

StartStats RunStart(double launchMs) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("MORVANTHEL_DATA_DIR")) {
        char pattern[] = "/tmp/morvanthel-bench-XXXXXX";
        if (const char* dir = mkdtemp(pattern)) setenv("MORVANTHEL_DATA_DIR", dir, 1);
    }
    int go = -1, result = -1;
    pid_t undrawn = ForkUndrawn(go, result);
    StartStats stats;
    Morvanthel::BootOptions options;
    options.seed = 7;
    if (!Morvanthel::Boot(options)) return stats;
    Engine::App::Get().Step(true);
    stats.titleMs = WallMs() - launchMs;
    double titleMb = StatusMb("VmRSS:");
    stats.sceneMs = std::max(ChangeScene(1, "Hub"), ChangeScene(2, "Run"));
    if (!Engine::World::Get().FindScene("Run")) return {};
    double hubRunMb = StatusMb("VmRSS:");
    for (int frame = 0; frame < RunFrames; ++frame) Engine::App::Get().Step(false);
    std::fprintf(stderr,
                 "start: drawn, %.0f MB at the title, %.0f MB as the run began, %.0f MB after it (%.0f MB "
                 "not mapped from files)\n",
                 titleMb, hubRunMb, StatusMb("VmRSS:"), StatusMb("RssAnon:"));
    MeasureDraw(stats);
    Morvanthel::Shutdown();
    // The memory figure is the undrawn run's, measured once this one has ended.
    if (undrawn > 0) {
        char byte = 1;
        double figures[2] = {0, 0};
        if (write(go, &byte, 1) == 1 && read(result, figures, sizeof figures) == sizeof figures) {
            stats.rssMb = figures[0];
            stats.peakMb = figures[1];
        }
        close(go);
        close(result);
        waitpid(undrawn, nullptr, 0);
    }
    if (stats.rssMb <= 0) return {};
    return stats;
}

}  // namespace Bench
