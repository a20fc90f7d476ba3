/*
 * Writes each named event to the log, then hands it to the registered sinks, which live in one
 * process-wide list.
 */
#include "engine/host/Analytics.h"

#include <utility>
#include <vector>

#include "engine/host/Log.h"

namespace Engine {
namespace {

struct Sinks {
    int nextId = 1;
    std::vector<std::pair<int, Analytics::Sink>> list;
};

Sinks& AllSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

void Analytics::CustomEvent(std::string_view name) {
    std::string text(name);
    Log::Info(fmt::format("Analytics event: {}", text));
    // A sink removed by an earlier one during this loop still receives the current event.
    auto sinks = AllSinks().list;  // a sink may remove itself
    for (auto& [id, sink] : sinks) sink(text);
}

int Analytics::AddSink(Sink sink) {
    auto& sinks = AllSinks();
    // Ids start at 1 and only grow, so a removed sink's id is not handed out again.
    sinks.list.emplace_back(sinks.nextId, std::move(sink));
    return sinks.nextId++;
}

void Analytics::RemoveSink(int id) {
    std::erase_if(AllSinks().list, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Engine
