#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/versions/VersionData.h"

namespace Engine {
class Label;
}

namespace Morvanthel {

/// The hall of fame in the hub: the best scores of this year's runs of the current version.
class HubLeaderboard : public Engine::Component {
public:
    static void Describe(Engine::Schema<HubLeaderboard>& type);

    /// The version texts, newest last; entries of the newest are shown.
    void SetVersions(const std::vector<std::shared_ptr<Versioning::VersionData>>& versions);
    /// Asks the account server for the board and shows it when it comes.
    void GetHighscores();

    static constexpr int ShownEntries = 8;
    static constexpr const char* LoadingText = "Asking the heralds...";
    static constexpr const char* EmptyText = "No names are carved here yet.";

private:
    Engine::Task<void> Fetch();

    Engine::Ref<Engine::Label> _names;
    Engine::Ref<Engine::Label> _scores;
    std::vector<std::string> _versions;
};

}  // namespace Morvanthel
