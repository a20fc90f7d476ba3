/*
 * Drives one reusable OpenAL voice for the main clip and a separate voice for each one-shot. Play
 * and PlayOneShot set a voice up and start it; Refresh then carries volume, pitch and position to
 * the device, drops finished one-shots and keeps a streamed clip fed. Without a device, Refresh
 * advances a silent clock instead, so _playing and _paused keep their meaning. Voice ids are used
 * only while their epoch matches the open device.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {
/// Below this blend a sound plays flat; OpenAL cannot pan partly.
constexpr float PlacedBlend = 0.5f;
/// However many sources start one clip in one frame (a crowd falling to one blast), only this many
/// are heard: the rest would sound in phase with them and add up past full scale. The others still
/// play, silently, so that whatever waits on their end is not changed.
constexpr int HeardStartsPerClipAndFrame = 3;

// Counts starts per clip across all sources, since the statics are shared, and forgets them when
// the frame number changes. The fourth start of a clip in one frame gets gain 0. The clip pointer
// serves only as a key and is never dereferenced.
float StartGain(const AudioClip& clip) {
    static uint64_t frame = ~uint64_t(0);
    static std::unordered_map<const AudioClip*, int> started;
    if (Time::FrameCount() != frame) {
        frame = Time::FrameCount();
        started.clear();
    }
    return ++started[&clip] <= HeardStartsPerClipAndFrame ? 1.f : 0.f;
}
}  // namespace

void AudioSource::Describe(Schema<AudioSource>& type) {
    type.Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Field("_spatialBlend", &AudioSource::_spatialBlend)
        .Field("_minDistance", &AudioSource::_minDistance)
        .Field("_maxDistance", &AudioSource::_maxDistance)
        .Field("_rolloff", &AudioSource::_rolloff)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() { ReleaseVoices(); }

void AudioSource::Awake() { AudioDevice::RegisterSource(*this); }

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    for (auto& shot : _oneShots) ReleaseVoice(shot);
    _oneShots.clear();
}

void AudioSource::OnDestroy() { ReleaseVoices(); }

// An id from a closed device may name a different source on the next one, so a nonzero id alone
// proves nothing; the epoch must match too.
bool AudioSource::VoiceLive(const Voice& voice) const {
    return voice.id != 0 && voice.epoch == AudioDevice::Epoch() && AudioDevice::Active();
}

// A stale voice is only reset, with no OpenAL calls, because its id went with its device.
// Resetting makes a second release harmless, which lets both OnDestroy and the destructor call
// ReleaseVoices.
void AudioSource::ReleaseVoice(Voice& voice) {
    if (VoiceLive(voice)) {
        alSourceStop(voice.id);
        voice.stream.reset();  // its buffers leave the voice before the voice goes
        alDeleteSources(1, &voice.id);
    }
    voice = {};
}

void AudioSource::ReleaseVoices() {
    ReleaseVoice(_voice);
    for (auto& shot : _oneShots) ReleaseVoice(shot);
    _oneShots.clear();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // OpenAL refuses to change the buffer of a playing or paused source, so the voice stops before
    // its stream and buffer are detached.
    Stop();
    _voice.stream.reset();
    if (VoiceLive(_voice)) alSourcei(_voice.id, AL_BUFFER, 0);
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    // A running stream sees the new value at its next Pump, to which Refresh passes _loop.
    _loop = loop;
    // A stream loops by how it refills; the voice itself plays its queue once.
    if (VoiceLive(_voice) && !_voice.stream) alSourcei(_voice.id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::Play() {
    if (!_clip) return;
    AudioDevice::EnsureOpen();
    // Set before the device check, so that a clip started without a device still runs on the
    // silent clock.
    _playing = true;
    _paused = false;
    _silentTime = 0;
    if (!AudioDevice::Active()) return;
    // A live voice is reused on replay. A stale one is dropped, along with any stream it held,
    // before a new id is generated.
    if (!VoiceLive(_voice)) {
        _voice = {};
        alGenSources(1, &_voice.id);
        _voice.epoch = AudioDevice::Epoch();
    }
    _voice.volumeScale = StartGain(*_clip);
    alSourceStop(_voice.id);
    _voice.stream.reset();
    if (_clip->Streamed()) {
        // Looping must be off for a queue: OpenAL would repeat the queued buffers and never report
        // them as processed, so the stream could not refill them.
        alSourcei(_voice.id, AL_LOOPING, AL_FALSE);
        _voice.stream = std::make_shared<AudioStream>(_clip, _voice.id);
        _voice.stream->Start(_loop);
    } else {
        alSourcei(_voice.id, AL_BUFFER, ALint(AudioDevice::BufferFor(*_clip)));
        alSourcei(_voice.id, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    }
    Refresh(0);
    alSourcePlay(_voice.id);
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _silentTime = 0;
    if (VoiceLive(_voice)) alSourceStop(_voice.id);
}

void AudioSource::Pause() {
    // A stopped source cannot be paused, so a later UnPause does not start it.
    if (!_playing) return;
    _paused = true;
    if (VoiceLive(_voice)) alSourcePause(_voice.id);
}

void AudioSource::UnPause() {
    if (!_playing || !_paused) return;
    _paused = false;
    if (VoiceLive(_voice)) alSourcePlay(_voice.id);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    AudioDevice::EnsureOpen();
    // One-shots have no silent clock: without a device they are simply dropped.
    if (!AudioDevice::Active()) return;
    Voice shot;
    alGenSources(1, &shot.id);
    shot.epoch = AudioDevice::Epoch();
    shot.volumeScale = volumeScale * StartGain(*clip);
    alSourcei(shot.id, AL_BUFFER, ALint(AudioDevice::BufferFor(*clip)));
    // Kept aside because shot is moved into the list before the voice starts.
    unsigned id = shot.id;
    shot.clip = std::move(clip);
    _oneShots.push_back(std::move(shot));
    // Sets gain, pitch and position before the first sample sounds. The new voice survives the
    // sweep of finished one-shots because its state is still AL_INITIAL, not AL_STOPPED.
    Refresh(0);
    alSourcePlay(id);
}

bool AudioSource::IsPlaying() const {
    if (!_playing || _paused) return false;
    // No voice to ask, so the flags kept by the silent clock decide.
    if (!VoiceLive(_voice)) return true;
    ALint state = 0;
    alGetSourcei(_voice.id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::Time() const {
    if (!VoiceLive(_voice)) return _silentTime;
    if (_voice.stream) return _voice.stream->Seconds();
    ALfloat seconds = 0;
    alGetSourcef(_voice.id, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// Works out the full fade first, then mixes it with 1 by the spatial blend. With minimum 1,
// distance 4 and logarithmic rolloff the fade is 1/4; at blend 0.5 the result is 1 + (0.25 - 1) *
// 0.5 = 0.625. Linear from 1 to 5 gives 1 - 2/4 = 0.5 at distance 3.
float AudioSource::DistanceGain(float distance) const {
    if (_spatialBlend <= 0) return 1;
    float fade = 1;
    // Keeps the divisor basis above zero when the minimum distance is 0; otherwise the logarithmic
    // fade would be silent everywhere.
    float nearest = std::max(_minDistance, 1e-4f);
    if (distance > nearest) {
        float d = std::min(distance, _maxDistance);
        if (_rolloff == AudioRolloff::Linear)
            fade = _maxDistance > nearest ? std::clamp(1 - (d - nearest) / (_maxDistance - nearest), 0.f, 1.f)
                                          : 0.f;
        else
            fade = nearest / d;
    }
    return 1 + (fade - 1) * _spatialBlend;
}

void AudioSource::ApplyTo(const Voice& voice, float gain) const {
    alSourcef(voice.id, AL_GAIN, gain * voice.volumeScale);
    alSourcef(voice.id, AL_PITCH, _pitch);
    if (_spatialBlend >= PlacedBlend) {
        glm::vec3 position = AudioDevice::ToAl(GetObject().Position());
        alSourcei(voice.id, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(voice.id, AL_POSITION, &position.x);
    } else {
        // Relative to the listener, the origin is the listener itself, so the sound has no
        // direction.
        const float origin[] = {0, 0, 0};
        alSourcei(voice.id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcefv(voice.id, AL_POSITION, origin);
    }
}

void AudioSource::Refresh(float deltaTime) {
    if (!AudioDevice::Active()) {
        // The silent clock: the clip "plays" in real time so that waits on its end still end.
        if (!_playing || _paused || !_clip) return;
        _silentTime += deltaTime * _pitch;
        float length = _clip->Length();
        // A looped clip of 2 s at 2.5 s wraps to 0.5 s. A clip of length 0 stops even when looped,
        // which keeps fmod from dividing by zero.
        if (_silentTime >= length) {
            if (_loop && length > 0)
                _silentTime = std::fmod(_silentTime, length);
            else
                Stop();
        }
        return;
    }
    float distance = glm::distance(GetObject().Position(), AudioDevice::ListenerPosition());
    float gain = _volume * DistanceGain(distance) * (_output ? _output->Gain() : 1.f);
    if (VoiceLive(_voice)) ApplyTo(_voice, gain);
    // The index stays put after an erase, because the next one-shot has moved into that slot.
    for (size_t i = 0; i < _oneShots.size();) {
        ALint state = 0;
        alGetSourcei(_oneShots[i].id, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            ReleaseVoice(_oneShots[i]);
            _oneShots.erase(_oneShots.begin() + long(i));
            continue;
        }
        ApplyTo(_oneShots[i], gain);
        ++i;
    }
    if (_playing && !_paused && VoiceLive(_voice)) {
        // Pump runs before the state is read, since it may restart a voice that ran dry. It
        // returns false once nothing is queued any more, which ends the clip.
        if (_voice.stream && !_voice.stream->Pump(_loop)) _playing = false;
        ALint state = 0;
        alGetSourcei(_voice.id, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) _playing = false;
    }
}

}  // namespace Engine
