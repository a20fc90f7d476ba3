#pragma once

namespace Morvanthel {

/// Registers the avatar's, the guns' and the projectiles' types.
void RegisterAvatarTypes();

}  // namespace Morvanthel
