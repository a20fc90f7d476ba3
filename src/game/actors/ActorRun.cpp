/*
 * Holds the registered run as a component reference and casts it back to the run interface at each
 * lookup, so `Require` throws once that component is gone.
 */
#include "game/actors/ActorRun.h"

#include <stdexcept>

namespace Morvanthel {

ActorRun* ActorRun::Current() { return dynamic_cast<ActorRun*>(_current.Get()); }

ActorRun& ActorRun::Require() {
    if (ActorRun* run = Current()) return *run;
    throw std::runtime_error("an actor was used with no run registered");
}

void ActorRun::SetCurrent(Engine::Component& owner) { _current = Engine::Ref<Engine::Component>(owner); }

}  // namespace Morvanthel
