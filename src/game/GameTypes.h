#pragma once

namespace Morvanthel {

/// Registers every component, record and asset type of the game.
void RegisterGameTypes();

}  // namespace Morvanthel
