#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/audience/IGameCommand.h"

namespace Engine {
class Template;
}

namespace Morvanthel {

/// "!assist" / "!a": the chatter joins the run as an ally beside the avatar. One living ally per
/// chatter unless the streamer allows swarms.
class Assist : public Engine::Component, public IGameCommand {
public:
    static void Describe(Engine::Schema<Assist>& type);

    /// Where the ally appears next to the avatar, so that it never stands on it.
    static constexpr float SpawnDistance = 1.5f;

    std::string CommandString() const override { return "assist"; }
    std::string ShortString() const override { return "a"; }
    bool Execute(const std::string& user, const std::vector<std::string>& arguments,
                 TwitchManager& manager) override;

private:
    std::shared_ptr<Engine::Template> _allyTemplate;
};

}  // namespace Morvanthel
