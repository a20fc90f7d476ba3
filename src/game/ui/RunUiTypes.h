#pragma once

namespace Morvanthel {

/// Registers the run HUD and its screens.
void RegisterRunUiTypes();

}  // namespace Morvanthel
