#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Services {

class Database;
class Outbox;

/// How the services are started; every value has a default that serves a local player.
struct ServiceSettings {
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::string host = "127.0.0.1";
    int port = 8470;
    std::int64_t recoverySeconds = std::int64_t{15} * 60;  ///< How long a recovery code stays good.
    /// Put before the wallet address when a platform mint order's hash is checked; the client's
    /// `platform_hash_secret`.
    std::string mintKeyword;
};

/// What the route handlers share. Handlers run one at a time, so none of this needs a lock.
struct Context {
    Database& db;
    Outbox& outbox;
    const ServiceSettings& settings;

    static std::int64_t Now();
};

}  // namespace Services
