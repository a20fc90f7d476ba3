#pragma once

namespace Engine {

/// Registers the interface and text components (canvas, rectangles, widgets, layout, world text)
/// and the font asset, so that content can build screens.
void RegisterUiTypes();

}  // namespace Engine
