/*
 * Passes its own object to AssetLoading::Release when it is destroyed.
 */
#include "foundation/addressables/SelfCleanup.h"

#include "foundation/addressables/AssetLoading.h"

namespace Addressable {

void SelfCleanup::OnDestroy() { AssetLoading::Release(GetObject()); }

}  // namespace Addressable
