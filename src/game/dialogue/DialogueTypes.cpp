/*
 * Registers the dialogue's data assets and components with the type registry, each under a text
 * name.
 */
#include "game/dialogue/DialogueTypes.h"

#include "engine/data/Schema.h"
#include "game/dialogue/DialogueGenerator.h"
#include "game/dialogue/DialogueMenu.h"
#include "game/dialogue/DialogueTarget.h"
#include "game/dialogue/NameGeneratorData.h"

namespace Morvanthel {

void RegisterDialogueTypes() {
    using Engine::TypeRegistry;
    // The names are written out by hand, so renaming a class leaves its registered name as it was
    // until the string is changed too.
    TypeRegistry::Asset<DialogueGeneratorData>("DialogueGeneratorData");
    TypeRegistry::Asset<NameGeneratorData>("NameGeneratorData");
    TypeRegistry::Component<DialogueGenerator>("DialogueGenerator");
    TypeRegistry::Component<DialogueTarget>("DialogueTarget");
    TypeRegistry::Component<DialogueMenuBase>("DialogueMenuBase");
    TypeRegistry::Component<DialogueMenu>("DialogueMenu");
    TypeRegistry::Component<DialogueMenuUI>("DialogueMenuUI");
}

}  // namespace Morvanthel
