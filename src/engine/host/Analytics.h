#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Where the program reports named events for later study. This build keeps no account with an
/// analytics service: events go to the log and to the sinks that are added (tools and tests).
class Analytics {
public:
    using Sink = std::function<void(const std::string& name)>;

    static void CustomEvent(std::string_view name);
    /// Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace Engine
