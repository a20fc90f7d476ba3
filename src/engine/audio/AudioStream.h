#pragma once
// Engine-internal: a streamed clip fed to one device voice.
#include <AL/al.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// Keeps a few buffers of a streamed clip queued on a voice, refilling each one the voice has
/// played from where the clip stands. A looping clip runs on from its end into its start within
/// one buffer, so the join is as seamless as the clip itself.
class AudioStream {
public:
    static constexpr int Buffers = 4;
    /// Frames per buffer: four of them last about a second and a half, far beyond a frame's stall.
    static constexpr size_t BufferFrames = 16384;

    AudioStream(std::shared_ptr<AudioClip> clip, ALuint voice);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Queues the clip from its start on the stopped voice, which holds no other buffer.
    void Start(bool loop);
    /// Refills what the voice has played, and starts it again should it have run dry before
    /// the end. False once a clip that does not loop has been played to its end.
    bool Pump(bool loop);
    /// Seconds into the clip of what the voice plays now.
    float Seconds() const;

private:
    /// Fills a buffer from the clip and queues it; false when nothing was left to queue.
    bool Queue(ALuint buffer, bool loop);

    struct Queued {
        ALuint buffer = 0;
        size_t start = 0;  ///< The clip frame it begins with.
    };
    std::shared_ptr<AudioClip> _clip;
    ALuint _voice = 0;
    uint32_t _epoch = 0;
    std::array<ALuint, Buffers> _buffers{};
    std::deque<Queued> _queued;
    size_t _next = 0;     ///< The clip frame the next buffer begins with.
    bool _ended = false;  ///< The clip's end is queued and it does not loop.
    std::vector<int16_t> _scratch;
};

}  // namespace Engine
