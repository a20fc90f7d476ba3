/*
 * Registers this folder's three components under their content names; RegisterFoundationTypes
 * calls it along with the saving and widget registrars.
 */
#include "foundation/addressables/AddressableTypes.h"

#include "foundation/addressables/AudioFixer.h"
#include "foundation/addressables/AudioMaster.h"
#include "foundation/addressables/SelfCleanup.h"

namespace Addressable {

void RegisterAddressableTypes() {
    Engine::TypeRegistry::Component<SelfCleanup>("SelfCleanup");
    Engine::TypeRegistry::Component<AudioMaster>("AudioMaster");
    Engine::TypeRegistry::Component<AudioFixer>("AudioFixer");
}

}  // namespace Addressable
