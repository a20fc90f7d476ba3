#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Morvanthel {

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
