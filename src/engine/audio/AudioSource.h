#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class AudioStream;

/// How a placed sound fades with distance between its minimum and maximum distance.
enum class AudioRolloff { Logarithmic, Linear };

/// Plays clips from its object: looped or once, 2D or placed in the world (spatial blend 1),
/// through a mixer group. Disabling it stops it.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& type);
    ~AudioSource() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip over whatever plays, at volume times the scale; it cannot be stopped alone.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// Playing and not paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = std::clamp(volume, 0.f, 1.f); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = std::max(pitch, 0.f); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    /// 0 plays flat in both ears, 1 places the sound at the object.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.f, 1.f); }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = std::max(distance, 0.f); }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = std::max(distance, 0.f); }
    AudioRolloff Rolloff() const { return _rolloff; }
    void SetRolloff(AudioRolloff rolloff) { _rolloff = rolloff; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }

    /// Gain from distance alone, 0..1 (1 for a flat sound).
    float DistanceGain(float distance) const;

private:
    friend class Audio;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct Voice {
        unsigned id = 0;
        uint32_t epoch = 0;
        float volumeScale = 1;
        std::shared_ptr<AudioClip> clip;      ///< A one-shot's clip, kept while its buffer plays.
        std::shared_ptr<AudioStream> stream;  ///< Feeds the voice while it plays a streamed clip.
    };
    /// Brings volume, pitch and position to the device, or advances the silent clock.
    void Refresh(float deltaTime);
    void ApplyTo(const Voice& voice, float gain) const;
    bool VoiceLive(const Voice& voice) const;
    void ReleaseVoice(Voice& voice);
    /// Frees every device voice (the device is closing or this source goes away).
    void ReleaseVoices();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    AudioRolloff _rolloff = AudioRolloff::Logarithmic;
    std::shared_ptr<AudioMixerGroup> _output;

    Voice _voice;
    std::vector<Voice> _oneShots;
    bool _playing = false;  ///< Started and not stopped (paused counts as playing here).
    bool _paused = false;
    float _silentTime = 0;  ///< Position of the silent clock when there is no device.
};

template <>
struct EnumNames<AudioRolloff> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{{"Logarithmic", 0}, {"Linear", 1}};
        return names;
    }
};

}  // namespace Engine
