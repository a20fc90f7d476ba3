#pragma once
#include <memory>
#include <string>

namespace Playtest {

/// Canned replies on loopback for the outside services a script needs (the NFT hosts, a
/// picture gateway): a folder with a `routes.yaml` that maps request paths (queries ignored) to
/// a file of the folder, a baked asset or a status with a body, and names the settings that
/// point the program at the server. In those settings "{serve}" stands for the server's base URL
/// and "{refused}" for a loopback address where nothing listens.
class FixtureServer {
public:
    /// Starts serving the folder and applies its settings; throws with the reason when it cannot.
    explicit FixtureServer(const std::string& folder);
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    /// "http://127.0.0.1:PORT/".
    std::string BaseUrl() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Playtest
