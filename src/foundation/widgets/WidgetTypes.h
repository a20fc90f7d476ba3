#pragma once

namespace Widgets {

/// Registers the button effect, the controls hint, the paged grid and the tooltip types.
void RegisterWidgetTypes();

}  // namespace Widgets
