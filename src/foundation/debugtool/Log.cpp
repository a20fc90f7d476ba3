/*
 * Prints a message under its group's label, or drops it when the group is switched off. The first
 * message loads the profile set from a replaceable source, with a set made in memory as fallback,
 * so past that point a set exists. A new source takes effect only at the next load.
 */
#include "foundation/debugtool/Log.h"

#include <stdexcept>

#include "engine/data/Assets.h"
#include "engine/host/Log.h"
#include "foundation/debugtool/DebugProfile.h"

namespace DebugTool {
namespace {
/// Resources are data assets in the content's data folder.
constexpr std::string_view ResourceFolder = "data/";

std::shared_ptr<DebugProfiles> LoadResource(std::string_view name) {
    try {
        return Engine::Assets::Load<DebugProfiles>(std::string(ResourceFolder) + std::string(name));
    } catch (const Engine::MissingAsset&) {
        return nullptr;
    } catch (const std::exception& e) {
        // A broken file must not take every diagnostic line down with it.
        Engine::Log::Error(e.what());
        return nullptr;
    }
}

Log::ResourceSource& Source() {
    static Log::ResourceSource source = LoadResource;
    return source;
}
}  // namespace

void Log::SetResourceSource(ResourceSource source) { Source() = std::move(source); }

std::shared_ptr<DebugProfiles> Log::Profiles() { return _debugProfiles; }

void Log::LoadDebugProfile() {
    std::shared_ptr<DebugProfiles> loaded;
    // An empty source counts as one that found nothing and leads to the default set.
    if (auto& source = Source()) loaded = source(ResourceName);
    _debugProfiles = loaded ? std::move(loaded) : DebugProfileCreator::CreateDebugProfiles();
}

void Log::DebugMessage(DebugGroup group, std::string_view message, Engine::Ref<Engine::Entity> sender) {
    if (!_debugProfiles) LoadDebugProfile();
    std::shared_ptr<DebugProfile>* field = _debugProfiles->Field(group);
    if (!field)
        throw std::out_of_range("group: no such debug group " + std::to_string(static_cast<int>(group)));
    // The new profile is written into the slot that field points to, so the dereference below
    // finds it; unknown groups have thrown already.
    if (!*field) DebugProfileCreator::CreateAndAddMissingProfile(group, *_debugProfiles);
    const DebugProfile& profile = **field;
    if (!profile._showLogs) return;
    std::string line = profile.GetPrefix();
    line += message;
    Engine::Log::Info(line, sender.Get());
}

}  // namespace DebugTool
