#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A sound asset: 16-bit PCM samples, mono for sounds placed in the world, stereo for music.
class AudioClip {
public:
    AudioClip() = default;
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Reads a RIFF WAVE file of 8-, 16- or 24-bit integer or 32-bit float PCM, mono or stereo.
    /// Null with a reason in `error` when the bytes are not such a file.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string* error = nullptr);
    /// A clip of interleaved samples.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t Frames() const { return _channels ? _samples.size() / _channels : 0; }
    /// Seconds.
    float Length() const { return _sampleRate ? float(Frames()) / float(_sampleRate) : 0.f; }
    const std::vector<int16_t>& Samples() const { return _samples; }

private:
    std::string _name;
    int _channels = 0;
    int _sampleRate = 0;
    std::vector<int16_t> _samples;
};

}  // namespace Engine
