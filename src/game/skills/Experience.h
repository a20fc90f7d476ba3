#pragma once
#include "game/session/GameMode.h"

namespace Morvanthel {

class Stats;
class XpOrb;

/// The avatar's experience bar: what an orb is worth, what each level needs, and the level-up
/// arithmetic. Experience beyond a level's target is lost, so one orb never gives two levels.
class Experience {
public:
    /// The bar of level 1.
    static constexpr int FirstTarget = 1000;
    /// Experience of one orb before the gain multiplier.
    static constexpr float OrbWorth = 100;

    /// One orb's experience: the run length's factor times the avatar's gain, rounded half to even.
    static int XpGain(float xpMultiplier, GameMode mode);
    /// The bar of a level, read after the level has been raised.
    static int XpTarget(int level);

    enum class OrbOutcome { Ignored, Gained, LevelUp };
    /// An orb the avatar touched: one already taken gives nothing; otherwise it goes back to its
    /// pool and its experience is added. `LevelUp` says that the bar is full and `LevelUp` is due.
    OrbOutcome AddOrb(XpOrb& orb, const Stats& stats, GameMode mode);

    /// Level 1, an empty bar of `FirstTarget`.
    void Reset();
    /// Adds experience; true when the bar is full and a level-up is due.
    bool Add(int gain);
    /// Raises the level, adds the level's damage to the block and starts an empty bar of the new
    /// level's target.
    void LevelUp(Stats& stats);

    int Xp() const { return _xp; }
    int Level() const { return _level; }
    int Target() const { return _xpTarget; }
    /// How full the bar is, 0 to 1 (what the HUD's slider shows).
    float Fill() const { return _xpTarget > 0 ? float(_xp) / float(_xpTarget) : 0.0f; }

private:
    int _xp = 0;
    int _level = 1;
    int _xpTarget = FirstTarget;
};

}  // namespace Morvanthel
