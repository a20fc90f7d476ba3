#pragma once

namespace Halvo {

/// Registers the handheld shell's types (console, home menu, faceplates, debug tool); the
/// cartridge kit registers its own.
void RegisterHalvoTypes();

}  // namespace Halvo
