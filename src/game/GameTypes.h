#pragma once

namespace Morvanthel {

/// Registers every component, record and asset type of the game.
void RegisterGameTypes();
/// Registers the types of every library, from the engine up to the game; later calls do nothing.
void RegisterAllTypes();

}  // namespace Morvanthel
