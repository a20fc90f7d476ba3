#pragma once

namespace Halvo {

/// Registers the platformer kit's components and data assets.
void RegisterKitTypes();

}  // namespace Halvo
