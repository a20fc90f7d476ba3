/*
 * Turns each message into an entry, prints it to standard error if its level is high enough, then
 * passes it to the listeners in the order of their ids. Listeners, id counter and echo level share
 * one program-wide state.
 */
#include "engine/host/Log.h"

#include <cstdio>
#include <map>

#include "engine/scene/Entity.h"

namespace Engine {
namespace {
struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    LogLevel echo = LogLevel::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message, const Entity* context) {
    LogEntry entry{level, std::string(message), context ? context->DisplayName() : std::string()};
    auto& state = State();
    // Compares by enum order: with the echo level at Warning, an Info line is not printed but
    // still reaches the listeners.
    if (level >= state.echo) {
        if (entry.context.empty()) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(),
                         entry.context.c_str());
        }
    }
    // A listener may remove itself while being called.
    auto listeners = state.listeners;
    // Since this walks the copy, a listener removed by an earlier one still gets this entry, and
    // one added now waits for the next.
    for (auto& [id, listener] : listeners) listener(entry);
}

int Log::AddListener(Listener listener) {
    auto& state = State();
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

void Log::SetEchoLevel(LogLevel level) { State().echo = level; }

}  // namespace Engine
