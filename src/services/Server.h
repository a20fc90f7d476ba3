#pragma once

#include "services/Context.h"

#include <filesystem>
#include <memory>

namespace Services {

/// The local services behind one HTTP port: the account server under /account/, the feedback
/// service under /feedback/, the static file host under /files/ and a health check at /health.
class Server {
public:
    explicit Server(ServiceSettings settings);
    ~Server();

    /// Binds the port (0 picks a free one) and returns it; throws when it is taken.
    int Bind();
    /// Serves until Stop.
    void Run();
    /// Safe from any thread.
    void Stop();

    std::filesystem::path outboxFile() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// The data directory used when none is given: the user's data directory's morvanthel/services.
std::filesystem::path DefaultDataDir();

}  // namespace Services
