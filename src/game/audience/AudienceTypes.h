#pragma once

namespace Morvanthel {

/// Registers audience play: the manager and its commands, invaders, allies and the HUD panel.
void RegisterAudienceTypes();

}  // namespace Morvanthel
