/*
 * Listens to the engine's log from construction to destruction and keeps a copy of each entry, so
 * tests can check messages through Lines.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/host/Log.h"

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        _id = Engine::Log::AddListener([this](const Engine::LogEntry& entry) { entries.push_back(entry); });
    }
    ~LogCapture() { Engine::Log::RemoveListener(_id); }
    // The listener holds this object's address, so a copy would receive nothing and would remove
    // the original's listener when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        lines.reserve(entries.size());
        for (auto& entry : entries) lines.push_back(entry.message);
        return lines;
    }
    void Clear() { entries.clear(); }

    std::vector<Engine::LogEntry> entries;

private:
    int _id = 0;
};
