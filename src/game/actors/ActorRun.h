#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace Morvanthel {

class Stats;

/// What the run's actors need of the run around them: the avatar and its stat block, the
/// experience pool, the score, the save record's kill count and the boss bar. The run manager
/// implements it and registers itself when it wakes, before any actor starts.
class ActorRun {
public:
    virtual ~ActorRun() = default;

    /// The registered run, or null when there is none (or its component is gone).
    static ActorRun* Current();
    /// The registered run; throws when there is none, since no actor can be hit without one.
    static ActorRun& Require();
    /// Registers the run; `owner` is the component that implements this interface.
    static void SetCurrent(Engine::Component& owner);
    static void ClearCurrent() { _current.Reset(); }

    /// The avatar's stat block, from which every damage and ailment is worked out.
    virtual Stats& AvatarStats() = 0;
    /// The avatar's scene object, which enemies chase.
    virtual Engine::Object& Avatar() = 0;
    /// Drops an experience orb through the run's pool.
    virtual void SpawnXp(glm::vec3 position) = 0;
    /// Adds a kill's score and counts the kill.
    virtual void KillEnemy(int score) = 0;
    /// Counts one defeated enemy on the game's save record.
    virtual void AddEnemyDefeated() = 0;
    /// Shows or hides the boss bar, full, with a name.
    virtual void SetEnemyHPBar(bool show, const std::string& name) = 0;
    /// Fills the boss bar to a fraction.
    virtual void SetEnemyHP(float fraction) = 0;

private:
    static inline Engine::Ref<Engine::Component> _current;
};

}  // namespace Morvanthel
