/*
 * Connects the global pause to component events and runs a respawn countdown. PauseToggler
 * forwards PauseManager's events while it is enabled, whereas TimedToggler subscribes to nothing
 * and tests the pause flag in Update. Hide and Respawn switch TimedToggler between counting down
 * and standing idle.
 */
#include "foundation/core/PauseToggler.h"

#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"

namespace Core {

void PauseToggler::Describe(Engine::Schema<PauseToggler>& type) {
    type.Field("_pauseEvent", &PauseToggler::_pauseEvent)
        .Field("_unpauseEvent", &PauseToggler::_unpauseEvent);
}

void PauseToggler::OnEnable() {
    PauseManager::OnPause.Add(this, &PauseToggler::OnPause);
    PauseManager::OnUnpause.Add(this, &PauseToggler::OnUnpause);
}

void PauseToggler::OnDisable() {
    PauseManager::OnPause.Remove(this, &PauseToggler::OnPause);
    PauseManager::OnUnpause.Remove(this, &PauseToggler::OnUnpause);
}

void PauseToggler::OnPause() { _pauseEvent.Raise(); }
void PauseToggler::OnUnpause() { _unpauseEvent.Raise(); }

void TimedToggler::Describe(Engine::Schema<TimedToggler>& type) {
    type.Field("_timerStart", &TimedToggler::_timerStart)
        .Field("_timerSet", &TimedToggler::_timerSet)
        .Field("_hideEvent", &TimedToggler::_hideEvent)
        .Field("_respawnEvent", &TimedToggler::_respawnEvent)
        .Operation("Hide", &TimedToggler::Hide)
        .Operation("Respawn", &TimedToggler::Respawn);
}

void TimedToggler::Start() {
    _timer = _timerStart;
    // Counts as hidden from the start, but raises no hide event.
    _isSpawned = false;
}

void TimedToggler::Update() {
    if (PauseManager::Pause || _isSpawned) return;
    // The countdown must pass below zero: from 1 with steps of 0.4 it goes to 0.6, 0.2 and -0.2,
    // and the fourth update respawns.
    if (_timer >= 0)
        _timer -= Engine::Time::DeltaTime();
    else
        Respawn();
}

void TimedToggler::Hide() {
    _isSpawned = false;
    // A second Hide during the countdown starts it over.
    _timer = _timerSet;
    _hideEvent.Raise();
}

void TimedToggler::Respawn() {
    _isSpawned = true;
    _respawnEvent.Raise();
}

}  // namespace Core
