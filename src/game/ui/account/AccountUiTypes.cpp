/*
 * Enters three component types in the engine's registry under their class names; it must run
 * before one of them is looked up by name.
 */
#include "game/ui/account/AccountUiTypes.h"

#include "engine/data/Schema.h"
#include "game/ui/account/AccountErrors.h"
#include "game/ui/account/AccountUI.h"
#include "game/ui/account/LeaderboardOpener.h"

namespace Morvanthel {

void RegisterAccountUiTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<AccountUI>("AccountUI");
    TypeRegistry::Component<AccountErrors>("AccountErrors");
    TypeRegistry::Component<LeaderboardOpener>("LeaderboardOpener");
}

}  // namespace Morvanthel
