#pragma once

namespace Morvanthel {

/// Registers the stat block, skills, experience, inventories and save records.
void RegisterRunDataTypes();

}  // namespace Morvanthel
