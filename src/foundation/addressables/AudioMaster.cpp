/*
 * Applies the stored volumes to the audio mixer and looks up its SFX and BGM groups. Awake
 * publishes the component as Instance and runs SetMixer; an AudioFixer that wakes later takes its
 * group from there.
 */
#include "foundation/addressables/AudioMaster.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/addressables/AddressableLog.h"

namespace Addressable {

namespace {

/// The stored volumes, in the order they are applied; each names its mixer parameter too.
constexpr const char* VolumeKeys[] = {"MasterVolume", "BGMVolume", "SFXVolume"};

std::optional<float> StoredVolume(const char* key) {
    // No value means the volume was never stored, which VolumeToDecibels treats as full volume.
    if (!Engine::Preferences::HasKey(key)) return std::nullopt;
    return Engine::Preferences::GetFloat(key, 1.f);
}

}  // namespace

void AudioMaster::Describe(Engine::Schema<AudioMaster>& type) { type.Field("_mixer", &AudioMaster::_mixer); }

// Converts a linear volume to decibels: 1 gives 0 dB, 0.5 about -6 dB, 0.1 gives -20 dB.
float AudioMaster::VolumeToDecibels(std::optional<float> stored) {
    float value = stored.value_or(1.f);
    // The logarithm of zero is minus infinity, so zero and negative volumes are raised to the
    // floor first.
    if (!(value > 0)) value = VolumeFloor;  // also catches not-a-number
    if (std::isinf(value)) value = 1;
    return 20.f * std::log10(value);
}

void AudioMaster::Awake() {
    if (Instance && Instance.Get() != this)
        Engine::Destroy(*this);
    else
        Instance = *this;
    Engine::World::Get().DontDestroyOnLoad(GetObject());
    SetMixer();
}

void AudioMaster::SetMixer() {
    if (!_mixer) {
        WriteLog("The audio master has no mixer: volumes are not applied");
        // Clears both groups so that none from an earlier mixer is handed out.
        _mixerSFX = _mixerBGM = nullptr;
        return;
    }
    for (const char* key : VolumeKeys)
        if (!_mixer->SetFloat(key, VolumeToDecibels(StoredVolume(key))))
            WriteLog(fmt::format("The audio mixer exposes no parameter {}", key));
    auto first = [this](const char* name) -> std::shared_ptr<Engine::AudioMixerGroup> {
        auto groups = _mixer->FindMatchingGroups(name);
        if (groups.empty()) {
            WriteLog(fmt::format("The audio mixer has no group matching {}", name));
            return nullptr;
        }
        // When several groups match, the first one is taken.
        return groups.front();
    };
    _mixerSFX = first("SFX");
    _mixerBGM = first("BGM");
}

}  // namespace Addressable
