#pragma once

/// Registers the handheld shell's types (console, home menu, faceplates, debug tool).
void RegisterHalvoTypes();
