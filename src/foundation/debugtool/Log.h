#pragma once
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Entity.h"
#include "foundation/debugtool/DebugGroup.h"

namespace DebugTool {

class DebugProfiles;

/// The grouped diagnostic log: each line carries its group's coloured prefix, and the lines of
/// groups switched off in the profile set are dropped. Lines leave through the engine's log.
class Log {
public:
    /// Finds the designer's profile set by resource name; null when there is none.
    using ResourceSource = std::function<std::shared_ptr<DebugProfiles>(std::string_view name)>;
    static constexpr std::string_view ResourceName = "DebugProfiles";

    /// Prints one line of a group; a live sender becomes the line's context. A value outside
    /// the enumeration throws std::out_of_range for "group".
    static void DebugMessage(DebugGroup group, std::string_view message,
                             Engine::Ref<Engine::Entity> sender = {});
    static void DebugMessage(DebugGroup group, const char* message, Engine::Ref<Engine::Entity> sender = {}) {
        DebugMessage(group, std::string_view(message ? message : ""), sender);
    }
    template <class T>
    static void DebugMessage(DebugGroup group, const T& message, Engine::Ref<Engine::Entity> sender = {}) {
        DebugMessage(group, std::string_view(fmt::format("{}", message)), sender);
    }

    /// Loads the profile set from the resources, or makes a default one when there is none.
    static void LoadDebugProfile();
    /// Where `LoadDebugProfile` looks: the data asset "data/DebugProfiles" unless replaced.
    static void SetResourceSource(ResourceSource source);
    /// The profile set in use (null until the first message or load).
    static std::shared_ptr<DebugProfiles> Profiles();

private:
    static inline std::shared_ptr<DebugProfiles> _debugProfiles;
};

}  // namespace DebugTool
