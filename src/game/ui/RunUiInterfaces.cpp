/*
 * Casts the current run services to the screen host, null if unrelated.
 */
#include "game/ui/RunUiInterfaces.h"

#include "game/avatar/RunInterfaces.h"

namespace Morvanthel {

RunScreenHost* RunScreenHost::Current() { return dynamic_cast<RunScreenHost*>(RunServices::Current()); }

}  // namespace Morvanthel
