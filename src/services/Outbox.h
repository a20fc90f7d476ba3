#pragma once

#include <filesystem>
#include <string>

namespace Services {

/// Stands in for mail delivery: every message is appended to one text file in the data directory.
class Outbox {
public:
    explicit Outbox(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& file() const { return _file; }
    void Send(const std::string& to, const std::string& subject, const std::string& text);

private:
    std::filesystem::path _file;
};

}  // namespace Services
