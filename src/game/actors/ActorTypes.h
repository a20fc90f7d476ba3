#pragma once

namespace Morvanthel {

/// Registers the run's actors, their data assets and the spawning and arena types.
void RegisterActorTypes();

}  // namespace Morvanthel
