#pragma once

namespace Morvanthel {

/// Registers the hub village: the walker, its camera and points, the backdrop layers and the
/// options, feedback, about and leaderboard panels.
void RegisterHubTypes();

}  // namespace Morvanthel
