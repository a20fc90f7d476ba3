#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace Playtest {

/// A simple player for scripted runs: it circles the horde, steps away from the nearest enemies
/// and enemy shots, shoots the nearest enemy (or a prop or nest near it when no enemy is
/// nearer), runs without shooting when an enemy is at its heels, and confirms the cards of a
/// level-up.
/// It acts only through synthetic input, as a player's input arrives; it only reads the scene
/// to decide.
class Bot {
public:
    /// Plays `frames` frames, stepping the program with `step`; stops early when the avatar is
    /// gone or has fallen, or when `stop` (if given) holds. Releases every input it holds at the
    /// end.
    void Play(int frames, const std::function<void()>& step, const std::function<bool()>& stop = {});

private:
    /// What the bot sees around it.
    struct Sight {
        glm::vec2 crowd{0};  ///< Sum of the offsets to the chasers in sight.
        glm::vec2 away{0};   ///< Push away from near chasers and shots.
        int chasers = 0;
        float nearestChaser = 1e9f;
        bool hasTarget = false;
        glm::vec2 target{0};  ///< World point to shoot at.
        bool hasMarker = false;
        glm::vec2 marker{0};  ///< Offset to a shown death marker.
        bool hasOrb = false;
        glm::vec2 orb{0};  ///< Offset to the nearest experience orb.
    };

    void Decide();
    Sight Look(glm::vec2 self) const;
    void HoldKey(const char* key, bool down);
    void ReleaseAll();

    bool _keys[4] = {false, false, false, false};  ///< W, A, S, D held.
    bool _firing = false;
    int _frame = 0;
    int _cardDelay = 0;
    bool _confirming = false;  ///< The confirming key is down.
    int _startLevel = 1;
    float _firstLevelUp = -1;  ///< Run clock at the first level-up seen, or -1.
};

}  // namespace Playtest
