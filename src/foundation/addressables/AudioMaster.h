#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Addressable {

/// The one owner of the audio mixer for the whole process: it applies the three stored volumes
/// in decibels and hands out the mixer's "SFX" and "BGM" groups. The first one to wake stays;
/// a later one removes its own component.
class AudioMaster : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioMaster>& type);

    /// The live audio master.
    static inline Engine::Ref<AudioMaster> Instance;

    /// Re-applies "MasterVolume", "BGMVolume" and "SFXVolume" (linear, default 1) to the mixer
    /// parameters of the same names as 20 log10 of the value, and finds the two groups again.
    void SetMixer();
    const std::shared_ptr<Engine::AudioMixerGroup>& MixerSFX() const { return _mixerSFX; }
    const std::shared_ptr<Engine::AudioMixerGroup>& MixerBGM() const { return _mixerBGM; }
    const std::shared_ptr<Engine::AudioMixer>& Mixer() const { return _mixer; }

    /// The stored volume in decibels; an absent one is 1, and one that is 0, negative or not a
    /// number counts as the floor 0.0001 (-80 dB), and an infinite one as 1.
    static float VolumeToDecibels(std::optional<float> stored);

    static constexpr float VolumeFloor = 0.0001f;

private:
    void Awake() override;

    std::shared_ptr<Engine::AudioMixer> _mixer;
    std::shared_ptr<Engine::AudioMixerGroup> _mixerSFX;
    std::shared_ptr<Engine::AudioMixerGroup> _mixerBGM;
};

}  // namespace Addressable
