#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/audience/IGameCommand.h"

namespace Morvanthel {

class ActorData;
class Spawner;

/// "!invade" / "!i": the chatter joins the run as an enemy with their name over its head, of a
/// class they may name (knight, rogue, tank, mage; otherwise a random one of all but the last
/// entry), released through a random spawn point. One living invader per chatter unless the
/// streamer allows swarms.
class Invade : public Engine::Component, public IGameCommand {
public:
    static void Describe(Engine::Schema<Invade>& type);

    std::string CommandString() const override { return "invade"; }
    std::string ShortString() const override { return "i"; }
    bool Execute(const std::string& user, const std::vector<std::string>& arguments,
                 TwitchManager& manager) override;

    /// The class words, in the order of the first entries of `_actorData`.
    static constexpr const char* ClassWords[] = {"knight", "rogue", "tank", "mage"};

private:
    std::vector<Engine::Ref<Spawner>> _spawners;
    std::vector<std::shared_ptr<ActorData>> _actorData;
};

}  // namespace Morvanthel
