/*
 * Collects the engine's mixed audio one logic frame at a time, writes it out as a WAV file, and
 * measures sample buffers for loudness and loop clicks. Frame gathers nothing until Open has
 * succeeded, and Save writes the whole buffer without clearing it. The measuring functions keep no
 * state and work on the samples they are handed.
 */
#include "SoundRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/audio/Audio.h"

namespace Playtest {
namespace {

constexpr double LogicFramesPerSecond = 60;
/// Share of the steps inside a clip that a seam may stand out from before it counts as a click.
constexpr double TypicalStepShare = 0.999;

void Put16(std::ofstream& out, uint16_t value) {
    char bytes[2] = {char(value & 0xff), char(value >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

double SoundLevels::PeakDb() const {
    // Full scale, 1.0, gives 0 dB and 0.5 about -6 dB; silence gives minus infinity.
    return peak > 0 ? 20.0 * std::log10(double(peak)) : -std::numeric_limits<double>::infinity();
}

SoundLevels MeasureLevels(const std::vector<float>& samples, int sampleRate) {
    SoundLevels levels;
    double sum = 0;
    for (float s : samples) {
        float magnitude = std::fabs(s);
        levels.peak = std::max(levels.peak, magnitude);
        if (magnitude > 1.0f) ++levels.clipped;
        sum += double(s) * double(s);
    }
    if (!samples.empty()) levels.rms = float(std::sqrt(sum / double(samples.size())));
    size_t frames = samples.size() / 2;  // whole stereo frames
    if (sampleRate > 0) levels.seconds = double(frames) / double(sampleRate);
    return levels;
}

LoopSeam MeasureLoopSeam(const std::vector<int16_t>& samples, int channels) {
    LoopSeam seam;
    if (channels <= 0) return seam;
    size_t frames = samples.size() / size_t(channels);
    if (frames < 2) return seam;
    constexpr float FullScale = 32768.0f;
    std::vector<float> steps;
    steps.reserve((frames - 1) * size_t(channels));
    for (size_t i = 1; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            float step = std::fabs(float(samples[i * size_t(channels) + size_t(c)]) -
                                   float(samples[(i - 1) * size_t(channels) + size_t(c)]));
            steps.push_back(step / FullScale);
        }
    // The step playback makes from the last frame back to the first, worst channel taken: a last
    // sample of 16384 and a first of 0 give 0.5.
    for (int c = 0; c < channels; ++c) {
        float last = samples[(frames - 1) * size_t(channels) + size_t(c)];
        seam.jump = std::max(seam.jump, std::fabs(float(samples[size_t(c)]) - last) / FullScale);
    }
    seam.largest = *std::max_element(steps.begin(), steps.end());
    // nth_element reorders the steps only enough to put the right value at this index. With 1001
    // steps that is index 999, the second largest, so one lone spike does not set the typical
    // step.
    auto at = steps.begin() + std::ptrdiff_t(double(steps.size() - 1) * TypicalStepShare);
    std::nth_element(steps.begin(), at, steps.end());
    seam.typical = *at;
    return seam;
}

bool SoundRecorder::Open() {
    _open = Engine::Audio::OpenLoopback();
    _sampleRate = _open ? Engine::Audio::DefaultSampleRate : 0;
    return _open;
}

void SoundRecorder::Frame() {
    if (!_open || !Engine::Audio::HasDevice()) return;
    // The fraction left over is carried to the next call, so sound keeps pace with logic frames: a
    // rate of 22050 would owe 367.5 each time, rendering 367, then 368.
    _owed += double(_sampleRate) / LogicFramesPerSecond;
    auto frames = size_t(_owed);
    _owed -= double(frames);
    auto mixed = Engine::Audio::Render(frames);
    _samples.insert(_samples.end(), mixed.begin(), mixed.end());
}

bool SoundRecorder::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    constexpr uint16_t FloatFormat = 3, Channels = 2, BitsPerSample = 32;
    const uint32_t dataBytes = uint32_t(_samples.size() * sizeof(float));
    const uint32_t blockAlign = Channels * BitsPerSample / 8;
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, FloatFormat);
    Put16(out, Channels);
    Put32(out, uint32_t(_sampleRate));
    Put32(out, uint32_t(_sampleRate) * blockAlign);
    Put16(out, uint16_t(blockAlign));
    Put16(out, BitsPerSample);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : _samples) {
        uint32_t bits = 0;
        // Copies the float's bit pattern; a cast would convert its value to an integer.
        std::memcpy(&bits, &s, sizeof bits);
        Put32(out, bits);
    }
    return bool(out);
}

}  // namespace Playtest
