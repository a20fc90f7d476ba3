#include "foundation/debugtool/Log.h"

#include <stdexcept>

#include "engine/host/Log.h"
#include "foundation/debugtool/DebugProfile.h"

namespace DebugTool {
namespace {
Log::ResourceSource& Source() {
    static Log::ResourceSource source;
    return source;
}
}  // namespace

void Log::SetResourceSource(ResourceSource source) { Source() = std::move(source); }

std::shared_ptr<DebugProfiles> Log::Profiles() { return _debugProfiles; }

void Log::LoadDebugProfile() {
    std::shared_ptr<DebugProfiles> loaded;
    if (auto& source = Source()) loaded = source(ResourceName);
    _debugProfiles = loaded ? std::move(loaded) : DebugProfileCreator::CreateDebugProfiles();
}

void Log::DebugMessage(DebugGroup group, std::string_view message, Engine::Ref<Engine::Entity> sender) {
    if (!_debugProfiles) LoadDebugProfile();
    std::shared_ptr<DebugProfile>* field = _debugProfiles->Field(group);
    if (!field)
        throw std::out_of_range("group: no such debug group " + std::to_string(static_cast<int>(group)));
    if (!*field) DebugProfileCreator::CreateAndAddMissingProfile(group, *_debugProfiles);
    const DebugProfile& profile = **field;
    if (!profile._showLogs) return;
    std::string line = profile.GetPrefix();
    line += message;
    Engine::Log::Info(line, sender.Get());
}

}  // namespace DebugTool
