#pragma once

namespace Halvo::Construct {

/// Registers the tavern's recipe records and menus.
void RegisterCraftingTypes();

}  // namespace Halvo::Construct
