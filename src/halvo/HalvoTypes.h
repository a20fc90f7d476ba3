#pragma once

namespace Halvo {

/// Registers the component and asset types of the handheld and its cartridge kit.
void RegisterHalvoTypes();

}  // namespace Halvo
