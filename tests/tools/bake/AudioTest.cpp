/*
 * These tests bake small YAML sound sources and read the resulting WAV bytes back, checking
 * length, channels, loudness and panning. Parse turns the bytes into a Wav, and Energy then tells
 * whether one of its channels is silent. Note pitches and the echo are checked directly, without a
 * file.
 */
#include "Audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "BakeFixture.h"
#include "Synth.h"

using namespace Bake;

namespace {

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
    // A frame is one sample for each channel, so channels must be non-zero before this is called.
    size_t Frames() const { return samples.size() / size_t(channels); }
};

// Reads fields at the fixed offsets of a plain 44-byte PCM header, low byte first. Another chunk
// ahead of the sample data would shift everything after it and break the parsing.
Wav Parse(const std::vector<uint8_t>& bytes) {
    auto u16 = [&](size_t at) { return int(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    Wav wav{u16(22), int(u32(24)), u16(34), {}};
    wav.samples.resize(u32(40) / 2);
    std::memcpy(wav.samples.data(), &bytes[44], wav.samples.size() * 2);
    return wav;
}

// Sums absolute values of one channel's interleaved samples, so the result is zero only when every
// sample of that channel is zero.
double Energy(const Wav& wav, int channel) {
    double sum = 0;
    for (size_t i = 0; i < wav.Frames(); ++i)
        sum += std::abs(wav.samples[i * size_t(wav.channels) + size_t(channel)]);
    return sum;
}

TEST(Synth, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* note;
        float hz;
    };
    // Each semitone is a factor of 2^(1/12): C4 lies nine below A4, so 440 * 2^(-9/12) = 261.626.
    // A#4 and Bb4 are two spellings of one pitch.
    for (auto c : {Case{"A4", 440}, Case{"A3", 220}, Case{"C4", 261.626f}, Case{"A#4", 466.164f},
                   Case{"Bb4", 466.164f}, Case{"E2", 82.407f}}) {
        EXPECT_NEAR(NoteFrequency(c.note), c.hz, 0.01f) << c.note;
    }
    for (const char* bad : {"H4", "C", "", "Cb"}) EXPECT_THROW(NoteFrequency(bad), std::exception) << bad;
}

class AudioTest : public BakeFixture {};

TEST_F(AudioTest, EffectLastsItsEnvelopeAndIsMono) {
    // attack 0.01 + decay 0.09 + hold 0.1 + release 0.2 = 0.4 s, after a 0.1 s delay on the second layer.
    Wav wav = Parse(BakeSfx(Write("a.sfx.yaml",
                                  "layers:\n"
                                  "  - {wave: square, freq: 440, envelope: {attack: 0.01, decay: 0.09, "
                                  "sustain: 0.5, hold: 0.1, release: 0.2}}\n"
                                  "  - {wave: noise, freq: 8000, delay: 0.1, envelope: {attack: 0.01, decay: "
                                  "0.09, sustain: 0.5, hold: 0.1, release: 0.2}}\n")));
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.bits, 16);
    // The second layer ends last, at 0.1 + 0.4 = 0.5 s, or 22050 frames; the tolerance allows
    // about 44 frames either way.
    EXPECT_NEAR(double(wav.Frames()) / 44100, 0.5, 0.001);
    int16_t peak = 0;
    for (int16_t s : wav.samples) peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
    EXPECT_GT(peak, 20000);  // two full layers are normalised just below full scale
    EXPECT_LT(peak, 32767);
}

TEST_F(AudioTest, MusicIsOnePassOfItsOrderPannedPerInstrument) {
    // 120 bpm, 2 steps a beat: 0.25 s a step; two patterns of 4 and 6 steps = 2.5 s.
    std::string path =
        Write("m.music.yaml",
              "tempo: 120\nsteps: 2\n"
              "instruments:\n  left: {wave: triangle, pan: -1}\n  right: {wave: sine, pan: 1}\n"
              "patterns:\n  a: {left: \"C4 . - E4\"}\n  b: {left: \"G4 . . .\", length: 6}\n"
              "order: [a, b]\n");
    Wav wav = Parse(BakeMusic(path));
    EXPECT_EQ(wav.channels, 2);
    // Pattern a takes its 4 steps from its notes, while b has 4 written steps stretched to 6 by
    // its length. Ten steps of 0.25 s make 110250 frames.
    EXPECT_EQ(wav.Frames(), size_t(2.5 * 44100));
    EXPECT_GT(Energy(wav, 0), 0);
    // Exact zero also demands that a pan of -1 leaks nothing into the right channel.
    EXPECT_EQ(Energy(wav, 1), 0);  // the right-hand instrument never plays
    // The pattern names an instrument that is not declared, which must throw rather than be
    // skipped.
    Write("bad.music.yaml", "instruments: {}\npatterns:\n  a: {lute: \"C4\"}\norder: [a]\n");
    EXPECT_THROW(BakeMusic(Path("bad.music.yaml")), std::exception);
}

TEST(Echo, LoopingTailFoldsToTheStart) {
    Echo echo{0.3f, 0.5f, 1.0f};  // 13230 samples apart, each echo half the one before
    std::vector<float> samples(44100, 0.0f);
    samples[44090] = 1.0f;  // an impulse just before the end
    echo.Apply(samples, 1, true);
    ASSERT_EQ(samples.size(), 44100u);
    // 44090 + 13230 = 57320, which wraps to sample 13220; the second echo lands at 26450 with half
    // the strength.
    EXPECT_FLOAT_EQ(samples[(44090 + 13230) % 44100], 1.0f);  // first echo, wrapped to the start
    EXPECT_FLOAT_EQ(samples[(44090 + 2 * 13230) % 44100], 0.5f);
    std::vector<float> open(44100, 0.0f);
    open[0] = 1.0f;
    echo.Apply(open, 1, false);
    EXPECT_GT(open.size(), 44100u);  // a one-shot sound keeps its tail
}

}  // namespace
