#pragma once

namespace Morvanthel {

/// Registers the run flow, its camera and music, and the world's props.
void RegisterRunTypes();

}  // namespace Morvanthel
