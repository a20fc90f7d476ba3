/*
 * Enters two types in the engine's registry under their class names, the message as a record and
 * the tablet as a component.
 */
#include "game/journal/JournalTypes.h"

#include "engine/data/Schema.h"
#include "game/journal/InfoTablets.h"
#include "game/journal/JournalMessage.h"

namespace Morvanthel {

void RegisterJournalTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Record<JournalMessage>("JournalMessage");
    TypeRegistry::Component<InfoTablets>("InfoTablets");
}

}  // namespace Morvanthel
