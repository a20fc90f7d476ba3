#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Halvo::Inventory {
class InventoryItem;
}

namespace Morvanthel {

class SkillData;

/// What the run's screens read of the run and ask of it. The run manager implements it beside
/// its run services; the screens find it through the registered run.
class RunScreenHost {
public:
    virtual ~RunScreenHost() = default;

    /// The registered run when it offers the screens' side, else null.
    static RunScreenHost* Current();

    // The run's results, read by the end screens.
    virtual bool GameWasWon() const = 0;
    virtual int EarnedPoints() const = 0;
    virtual int CollectedDeathPoints() const = 0;
    /// The items paid out for a win; null until a win is paid out.
    virtual const std::vector<std::shared_ptr<Halvo::Inventory::InventoryItem>>* Rewards() const = 0;
    virtual std::string FinalScoreText() const = 0;
    virtual std::string TimeSurvivedString() const = 0;
    virtual float TimeMultiplier() const = 0;

    // The avatar's operations behind the screens' controls.
    /// The home action: confirms a card, leaves a screen, or toggles the pause.
    virtual void Home() = 0;
    /// The level-up screen has played its closing animation and is hidden.
    virtual void HideSkills() = 0;
    /// Grants a skill with its screen (the debug command line).
    virtual void AddSpecialSkill(std::shared_ptr<SkillData> skill) = 0;
};

/// One chatter's part in the run, as the reward screen draws the audience winner from it.
struct AudienceEntry {
    std::string userName;
    std::string arguments;
    int timesInvaded = 0;
};

/// What the reward screen reads of the run's audience play. The audience manager registers
/// itself when it wakes.
class AudienceResults {
public:
    virtual ~AudienceResults() = default;
    static AudienceResults* Current() { return dynamic_cast<AudienceResults*>(_current.Get()); }
    static void SetCurrent(Engine::Component& owner) { _current = Engine::Ref<Engine::Component>(owner); }
    static void ClearCurrent() { _current.Reset(); }

    /// The participants' lines as the reward screen lists them.
    virtual std::string GetInvaderTexts() const = 0;
    virtual std::vector<AudienceEntry> Participants() const = 0;

private:
    static inline Engine::Ref<Engine::Component> _current;
};

}  // namespace Morvanthel
