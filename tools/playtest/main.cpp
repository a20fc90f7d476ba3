// Plays a scripted session against the real game without a display, faster than real time.
#include <fmt/format.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Runner.h"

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
        std::vector<std::string> args = {
            PLAYTEST_SERVICES_PROGRAM, "--port", "0", "--print-port", "--data", data.string()};
        if (content) args.insert(args.end(), {"--content", content});
        int out[2];
        if (pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive the playtest
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        std::string port;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') port += c;
        close(out[0]);
        if (std::atoi(port.c_str()) <= 0) {
            fmt::print(stderr, "playtest: the local services did not start; playing without them\n");
            return;
        }
        std::string base = "http://127.0.0.1:" + port + "/";
        setenv("MORVANTHEL_ACCOUNT_SERVER_URL", (base + "account/").c_str(), 1);
        setenv("MORVANTHEL_FEEDBACK_URL", (base + "feedback/").c_str(), 1);
        setenv("MORVANTHEL_FILE_HOST_URL", (base + "files/").c_str(), 1);
        setenv("MORVANTHEL_SERVICES_DIR", data.c_str(), 1);
    }
    ~PrivateServices() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

private:
    pid_t _pid = -1;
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
