#pragma once

namespace Morvanthel {

/// Registers the villagers' dialogue: line and name assets, the generator, targets and boxes.
void RegisterDialogueTypes();

}  // namespace Morvanthel
