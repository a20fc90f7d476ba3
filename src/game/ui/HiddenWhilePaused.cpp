/*
 * Compares each listed object's own active flag with the pause flag on every update and calls
 * SetActive only on a mismatch, skipping references that resolve to nothing.
 */
#include "game/ui/HiddenWhilePaused.h"

#include "engine/scene/Object.h"
#include "foundation/core/PauseManager.h"

namespace Morvanthel {

void HiddenWhilePaused::Describe(Engine::Schema<HiddenWhilePaused>& type) {
    type.Field("_objects", &HiddenWhilePaused::_objects);
}

void HiddenWhilePaused::Update() {
    bool shown = !Core::PauseManager::Pause;
    for (auto& ref : _objects)
        if (auto* object = ref.Get(); object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace Morvanthel
