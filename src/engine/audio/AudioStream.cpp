/*
 * Plays a long clip through a small ring of OpenAL buffers on a voice that the caller owns. Start
 * fills the buffers from the first frame; Pump must then be called regularly to refill those
 * already played. _queued mirrors the voice's queue in order and notes the clip frame where each
 * buffer starts, from which Seconds derives the position.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace Engine {

AudioStream::AudioStream(std::shared_ptr<AudioClip> clip, ALuint voice)
    : _clip(std::move(clip)), _voice(voice), _epoch(AudioDevice::Epoch()) {
    alGenBuffers(Buffers, _buffers.data());
    _scratch.resize(BufferFrames * size_t(_clip->Channels()));
}

AudioStream::~AudioStream() {
    // Buffers of a device that has closed went with it.
    if (!AudioDevice::Active() || _epoch != AudioDevice::Epoch()) return;
    // OpenAL will not delete buffers still attached to a source, hence stop, detach, delete.
    alSourceStop(_voice);
    alSourcei(_voice, AL_BUFFER, 0);
    alDeleteBuffers(Buffers, _buffers.data());
}

void AudioStream::Start(bool loop) {
    alSourcei(_voice, AL_BUFFER, 0);
    _queued.clear();
    _next = 0;
    _ended = false;
    for (ALuint buffer : _buffers)
        if (!Queue(buffer, loop)) break;
}

bool AudioStream::Queue(ALuint buffer, bool loop) {
    // An empty clip must leave here: when looped, the loop below would wrap forever without
    // filling anything.
    if (_ended || _clip->Frames() == 0) return false;
    size_t frames = _clip->Frames(), channels = size_t(_clip->Channels());
    size_t start = _next, filled = 0;
    while (filled < BufferFrames && !_ended) {
        size_t read = _clip->Read(_next, BufferFrames - filled, _scratch.data() + filled * channels);
        filled += read;
        _next += read;
        // Wrapping inside the fill lets a looped clip shorter than a buffer repeat within it,
        // without a gap.
        if (_next >= frames && loop) {
            _next = 0;
        } else if (_next >= frames || read == 0) {
            _ended = true;  // the end of a clip played once, or a file that fails to read
        }
    }
    if (filled == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _scratch.data(),
                 ALsizei(filled * channels * sizeof(int16_t)), _clip->SampleRate());
    alSourceQueueBuffers(_voice, 1, &buffer);
    _queued.push_back({buffer, start});
    return true;
}

bool AudioStream::Pump(bool loop) {
    ALint processed = 0;
    alGetSourcei(_voice, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !_queued.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_voice, 1, &buffer);
        // OpenAL unqueues oldest first, so the front entry belongs to this buffer.
        _queued.pop_front();
        Queue(buffer, loop);
    }
    if (_queued.empty()) return false;
    ALint state = 0;
    alGetSourcei(_voice, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) alSourcePlay(_voice);  // it ran dry while more was coming
    return true;
}

float AudioStream::Seconds() const {
    if (_queued.empty() || _clip->SampleRate() <= 0) return 0;
    ALint offset = 0;
    alGetSourcei(_voice, AL_SAMPLE_OFFSET, &offset);
    size_t frames = std::max<size_t>(_clip->Frames(), 1);
    // The offset counts from the front buffer and may pass the loop point: start 900 plus offset
    // 250 in a clip of 1000 frames is frame 150.
    size_t at = (_queued.front().start + size_t(std::max(offset, 0))) % frames;
    return float(at) / float(_clip->SampleRate());
}

}  // namespace Engine
