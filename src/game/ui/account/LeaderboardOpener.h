#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Highscores {
class HighscoreTable;
}

namespace Morvanthel {

/// Opens and closes a leaderboard panel for this game: gives the board the game's server id
/// and version list before it first shows, then fetches.
class LeaderboardOpener : public Engine::Component {
public:
    static void Describe(Engine::Schema<LeaderboardOpener>& type);

    void Open();
    void Close();

private:
    Engine::Ref<Highscores::HighscoreTable> _board;
};

}  // namespace Morvanthel
