/*
 * Writes the flag before raising the event, so handlers already read the new value.
 */
#include "foundation/core/PauseManager.h"

namespace Core {

void PauseManager::SetPause(bool pause) {
    Pause = pause;
    if (pause)
        OnPause.Raise();
    else
        OnUnpause.Raise();
}

void PauseManager::ResetPause() {
    Pause = false;
    OnPause.Clear();
    OnUnpause.Clear();
}

}  // namespace Core
