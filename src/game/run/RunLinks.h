#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Morvanthel {

/// One leaderboard entry as a run hands it over at its end.
struct HighscoreEntry {
    std::string gameId;
    std::string userId;
    int score = 0;
    int kills = 0;
    float timeSurvived = 0;
    std::string details;
    std::string version;
    int multiplierPercent = 100;
    std::string token;  ///< The signed-in user's session token, carried as the post's bearer.
};

/// The scene object that shows the journal's message at the start of a run, where the message lies.
class JournalTablet : public Engine::Component {
public:
    virtual void SetText(const std::string& text, glm::vec2 position) = 0;
};

/// The services a run reaches outside the game (leaderboard, journal, the signed-in user). They
/// are connected by the account and journal code; while unconnected a run reads nobody signed in
/// and posts nothing.
struct RunLinks {
    /// True while a user is signed in.
    static inline std::function<bool()> IsLoggedIn;
    /// The signed-in user's id and session token.
    static inline std::function<std::string()> UserId;
    static inline std::function<std::string()> SessionToken;
    /// The game's id on the leaderboard server.
    static inline std::string GameServerId;
    /// Posts a leaderboard entry (fire-and-forget).
    static inline std::function<void(const HighscoreEntry&)> PostHighscore;
    /// Asks the journal for one message; the callback receives its text and world position.
    static inline std::function<void(std::function<void(std::string, glm::vec2)>)> GetJournalMessage;
    /// Sends a journal message (fire-and-forget).
    static inline std::function<void(std::string title, std::string message, float x, float y)>
        SendJournalMessage;

    static bool SignedIn() { return IsLoggedIn && IsLoggedIn(); }
};

}  // namespace Morvanthel
