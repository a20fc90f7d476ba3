#pragma once

namespace Halvo {

/// Registers the scripts of the platformer cartridges: their hero, enemies, props and screens.
void RegisterCartridgeScripts();

}  // namespace Halvo
