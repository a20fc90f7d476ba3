#pragma once
#include <functional>
#include <string>

namespace Playtest {

/// A simple player for scripted runs: it walks away from the nearest enemies while circling,
/// aims the mouse at the nearest one and keeps shooting, and confirms the cards of a level-up.
/// It acts only through synthetic input, as a player's input arrives; it only reads the scene
/// to decide.
class Bot {
public:
    /// Plays `frames` frames, stepping the program with `step`; stops early when the avatar is
    /// gone or has fallen. Releases every input it holds at the end.
    void Play(int frames, const std::function<void()>& step);

private:
    void Decide();
    void HoldKey(const char* key, bool down);
    void ReleaseAll();

    bool _keys[4] = {false, false, false, false};  ///< W, A, S, D held.
    bool _firing = false;
    int _frame = 0;
    int _cardDelay = 0;
    bool _confirming = false;  ///< The confirming key is down.
};

}  // namespace Playtest
