/*
 * Keeps the music's pitch and volume in step with the run, switched by the pause events it listens
 * to while enabled. While playing, the pitch follows the time scale each frame; while paused,
 * Update leaves it alone.
 */
#include "game/world/BgmManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"

namespace Morvanthel {

void BgmManager::Describe(Engine::Schema<BgmManager>& type) {
    type.Field("_audio", &BgmManager::_audio)
        .Field("_isPaused", &BgmManager::_isPaused)
        .Operation("OnPause", &BgmManager::OnPause)
        .Operation("OnUnpause", &BgmManager::OnUnpause);
}

void BgmManager::OnEnable() {
    Core::PauseManager::OnPause.Add(this, &BgmManager::OnPause);
    Core::PauseManager::OnUnpause.Add(this, &BgmManager::OnUnpause);
}

void BgmManager::OnDisable() {
    Core::PauseManager::OnPause.Remove(this, &BgmManager::OnPause);
    Core::PauseManager::OnUnpause.Remove(this, &BgmManager::OnUnpause);
}

void BgmManager::Update() {
    // Without this return the next frame would overwrite the pitch that OnPause set.
    if (_isPaused) return;
    if (Engine::AudioSource* audio = _audio.Get()) audio->SetPitch(Engine::Time::TimeScale());
}

void BgmManager::OnPause() {
    _isPaused = true;
    if (Engine::AudioSource* audio = _audio.Get()) {
        audio->SetPitch(PausedPitch);
        audio->SetVolume(PausedVolume);
    }
}

void BgmManager::OnUnpause() {
    _isPaused = false;
    // Only the volume is restored here; the pitch comes back with the next Update, now that the
    // flag is clear.
    if (Engine::AudioSource* audio = _audio.Get()) audio->SetVolume(PlayingVolume);
}

}  // namespace Morvanthel
