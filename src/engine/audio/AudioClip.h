#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A sound asset: 16-bit PCM samples, mono for sounds placed in the world, stereo for music.
/// Short clips are held decoded. A long one read from a file (music, ambience) keeps only where
/// its samples lie in the file, and a playing source streams them from there a little at a time.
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
    /// A WAVE file; 16-bit PCM with more sample data than StreamedBytes stays in the file.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string* error = nullptr);
    /// A clip of interleaved samples.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name);

    /// Sample data beyond which a clip from a file is streamed: about six seconds of stereo.
    static constexpr size_t StreamedBytes = size_t(1) << 20;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t Frames() const { return _frames; }
    /// Seconds.
    float Length() const { return _sampleRate ? float(Frames()) / float(_sampleRate) : 0.f; }
    /// The samples stay in the file and are read as they play.
    bool Streamed() const { return !_path.empty(); }
    /// Every sample, interleaved; a streamed clip reads them all from its file for the call.
    std::vector<int16_t> Samples() const;
    /// Copies up to `count` frames from frame `first` on into `out` (interleaved, room for
    /// `count` frames); returns the frames copied, fewer at the end or when the file fails.
    size_t Read(size_t first, size_t count, int16_t* out) const;

private:
    std::string _name;
    int _channels = 0;
    int _sampleRate = 0;
    size_t _frames = 0;
    std::vector<int16_t> _samples;  ///< Empty for a streamed clip.
    std::string _path;              ///< The file of a streamed clip.
    uint64_t _dataOffset = 0;       ///< Where its samples start in the file.
};

}  // namespace Engine
