#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Playtest {

/// Loudness figures of a stretch of interleaved stereo samples, full scale being 1.
struct SoundLevels {
    double seconds = 0;
    float peak = 0;      ///< Largest magnitude of any sample.
    size_t clipped = 0;  ///< Samples beyond full scale, which a sound card would cut off.
    float rms = 0;
    /// The peak in decibels below full scale (-inf for silence).
    double PeakDb() const;
};

SoundLevels MeasureLevels(const std::vector<float>& samples, int sampleRate);

/// How a looping clip joins its end to its start: the step from its last frame to its first,
/// against the steps between neighbouring frames inside it. A seam larger than nearly every
/// step inside is heard as a click.
struct LoopSeam {
    float jump = 0;     ///< Largest step across the seam over both channels, full scale being 1.
    float typical = 0;  ///< The step that 999 in 1000 steps inside the clip stay within.
    float largest = 0;  ///< The largest step inside the clip.
};

/// Measures the seam of interleaved 16-bit samples with `channels` channels.
LoopSeam MeasureLoopSeam(const std::vector<int16_t>& samples, int channels);

/// Keeps what the game's loopback device mixes, a frame of game time at a time, and writes it as
/// a 32-bit float WAVE file, so that levels beyond full scale stay visible in the file.
class SoundRecorder {
public:
    /// Opens the loopback device; false when the sound library has none.
    bool Open();
    bool IsOpen() const { return _open; }
    /// Mixes one logic frame of sound (1/60 s) and keeps it.
    void Frame();
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    void Clear() { _samples.clear(); }
    /// False when the file cannot be written.
    bool Save(const std::string& path) const;

private:
    bool _open = false;
    int _sampleRate = 0;
    double _owed = 0;  ///< Fractions of a sample frame carried to the next logic frame.
    std::vector<float> _samples;
};

}  // namespace Playtest
