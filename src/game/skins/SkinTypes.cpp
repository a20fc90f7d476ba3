/*
 * Enters the skin components in the engine's type registry, each under its class name as a string.
 */
#include "game/skins/SkinTypes.h"

#include "engine/data/Schema.h"
#include "game/skins/SkinMenu.h"

namespace Skins {

void RegisterSkinTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<SkinSetter>("SkinSetter");
    TypeRegistry::Component<SkinMenuSlotBase>("SkinMenuSlotBase");
    TypeRegistry::Component<SkinMenuSlot>("SkinMenuSlot");
    TypeRegistry::Component<SkinMenuSlotUI>("SkinMenuSlotUI");
    TypeRegistry::Component<SkinMenu>("SkinMenu");
}

}  // namespace Skins
