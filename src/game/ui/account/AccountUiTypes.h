#pragma once

namespace Morvanthel {

/// Registers the account dialog, its error popup and the leaderboard opener.
void RegisterAccountUiTypes();

}  // namespace Morvanthel
