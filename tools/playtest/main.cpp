// Plays a scripted session against the real game without a display, faster than real time.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Runner.h"
#include "support/ServicesProgram.h"

namespace {

/// A private copy of the local services for one playtest, with its data beside the game's;
/// nothing is started when the environment names an account server already.
class PrivateServices {
public:
    PrivateServices() {
        const char* home = std::getenv("MORVANTHEL_DATA_DIR");
        if (std::getenv("MORVANTHEL_ACCOUNT_SERVER_URL") || !home) return;
        std::filesystem::path data = std::filesystem::path(home) / "services";
        std::filesystem::create_directories(data);
        const char* content = std::getenv("MORVANTHEL_CONTENT");
        try {
            _process = std::make_unique<ServicesTest::ServicesProcess>(PLAYTEST_SERVICES_PROGRAM, data,
                                                                       content ? content : "");
        } catch (const std::exception&) {
            fmt::print(stderr, "playtest: the local services did not start; playing without them\n");
            return;
        }
        std::string base = fmt::format("http://127.0.0.1:{}/", _process->port());
        setenv("MORVANTHEL_ACCOUNT_SERVER_URL", (base + "account/").c_str(), 1);
        setenv("MORVANTHEL_FEEDBACK_URL", (base + "feedback/").c_str(), 1);
        setenv("MORVANTHEL_FILE_HOST_URL", (base + "files/").c_str(), 1);
        setenv("MORVANTHEL_SERVICES_DIR", data.c_str(), 1);
    }

private:
    std::unique_ptr<ServicesTest::ServicesProcess> _process;
};

}  // namespace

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
    PrivateServices services;
    try {
        auto steps = Playtest::ParseScript(text.str());
        return Playtest::Runner(argv[1]).Run(steps);
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}: {}\n", argv[1], e.what());
        return 1;
    }
}
