#pragma once

namespace Addressable {

/// Registers the asset loader's marker, the audio master and the audio fixer.
void RegisterAddressableTypes();

}  // namespace Addressable
