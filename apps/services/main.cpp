// The local services: a small stand-in for the account server, the feedback service, the static
// file host, the platform server's mint order and the mint services, so that a fresh machine can
// sign up, save, post scores and mint. See docs/services.md.
#include "services/Server.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

const char* Usage =
    "Usage: morvanthel-services [--port N] [--host ADDRESS] [--data DIR] [--content DIR] [--print-port]\n"
    "                           [--recovery-seconds N]\n"
    "  --port N            port to listen on (default 8470, or MORVANTHEL_SERVICES_PORT); 0 picks a free "
    "one\n"
    "  --host ADDRESS      address to bind (default 127.0.0.1)\n"
    "  --data DIR          data directory (default MORVANTHEL_SERVICES_DIR, else "
    "~/.local/share/morvanthel/services)\n"
    "  --content DIR       content folder (default MORVANTHEL_CONTENT, else the source tree's content)\n"
    "  --print-port        write the bound port and a newline to standard output once listening\n"
    "  --recovery-seconds  how long a password recovery code stays good (default 900)\n";

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

int ToInt(const std::string& text, const char* what) {
    try {
        size_t used = 0;
        int value = std::stoi(text, &used);
        if (used == text.size() && value >= 0) return value;
    } catch (const std::exception&) {
    }
    std::cerr << "morvanthel-services: " << what << " must be a number, not " << text << "\n";
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    Services::ServiceSettings settings;
    settings.dataDir =
        Env("MORVANTHEL_SERVICES_DIR") ? Env("MORVANTHEL_SERVICES_DIR") : Services::DefaultDataDir();
    settings.contentDir =
        Env("MORVANTHEL_CONTENT") ? Env("MORVANTHEL_CONTENT") : MORVANTHEL_SOURCE_DIR "/content";
    // The same variable sets the game's keyword, so that both sides agree.
    if (const char* keyword = Env("MORVANTHEL_PLATFORM_HASH_SECRET")) settings.mintKeyword = keyword;
    if (const char* port = Env("MORVANTHEL_SERVICES_PORT"))
        settings.port = ToInt(port, "MORVANTHEL_SERVICES_PORT");
    bool printPort = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "morvanthel-services: " << arg << " needs a value\n" << Usage;
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port")
            settings.port = ToInt(value(), "--port");
        else if (arg == "--host")
            settings.host = value();
        else if (arg == "--data")
            settings.dataDir = value();
        else if (arg == "--content")
            settings.contentDir = value();
        else if (arg == "--recovery-seconds")
            settings.recoverySeconds = ToInt(value(), "--recovery-seconds");
        else if (arg == "--print-port")
            printPort = true;
        else if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        } else {
            std::cerr << "morvanthel-services: unknown argument " << arg << "\n" << Usage;
            return 2;
        }
    }

    // The data directory holds password hashes and the outbox holds codes: owner only.
    umask(077);

    // Signals are taken by one thread, which stops the server; the others never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        Services::Server server(settings);
        int port = server.Bind();
        std::cerr << "morvanthel-services: listening on " << settings.host << ":" << port << "; mail goes to "
                  << server.outboxFile().string() << std::endl;
        if (printPort) std::cout << port << std::endl;
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            server.Stop();
        });
        server.Run();
        // Wakes the signal waiter, which waits for SIGINT too, so that it can end.
        pthread_kill(stopper.native_handle(), SIGINT);
        stopper.join();
    } catch (const std::exception& error) {
        std::cerr << "morvanthel-services: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
