// Plays a scripted session against the real game without a display, faster than real time.
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Runner.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: playtest SCRIPT\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        fmt::print(stderr, "{}: cannot be read\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Headless and silent unless the caller chose otherwise; the data folder is a fresh one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    if (!std::getenv("MORVANTHEL_DATA_DIR")) {
        char pattern[] = "/tmp/morvanthel-playtest-XXXXXX";
        if (const char* dir = mkdtemp(pattern)) setenv("MORVANTHEL_DATA_DIR", dir, 1);
    }
    try {
        auto steps = Playtest::ParseScript(text.str());
        return Playtest::Runner(argv[1]).Run(steps);
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}: {}\n", argv[1], e.what());
        return 1;
    }
}
