/*
 * Enters each widget type in the type registry under a string name, in one call that has to run
 * before those names can be looked up.
 */
#include "foundation/widgets/WidgetTypes.h"

#include "engine/data/Schema.h"
#include "foundation/widgets/ButtonEffect.h"
#include "foundation/widgets/ControlsHint.h"
#include "foundation/widgets/PagedContentDataObject.h"
#include "foundation/widgets/PagedContentManager.h"
#include "foundation/widgets/PagedContentObject.h"
#include "foundation/widgets/Tooltip.h"
#include "foundation/widgets/TooltipSystem.h"
#include "foundation/widgets/TooltipTrigger.h"

namespace Widgets {

void RegisterWidgetTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<ButtonEffects::ButtonEffect>("ButtonEffect");
    TypeRegistry::Component<ControlsHint>("ControlsHint");
    // This one is registered as an asset, the others here as components.
    TypeRegistry::Asset<PagedContent::PagedContentDataObject>("PagedContentDataObject");
    TypeRegistry::Component<PagedContent::PagedContentObject>("PagedContentObject");
    TypeRegistry::Component<PagedContent::PagedContentManager>("PagedContentManager");
    TypeRegistry::Component<Tooltip::TooltipSystem>("TooltipSystem");
    // The names leave out the C++ namespace, so `Tooltip::Tooltip` is entered as plain "Tooltip".
    // Each name is a separate string, and renaming a class does not change it.
    TypeRegistry::Component<Tooltip::Tooltip>("Tooltip");
    TypeRegistry::Component<Tooltip::TooltipTrigger>("TooltipTrigger");
}

}  // namespace Widgets
