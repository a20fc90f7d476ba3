#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace YAML {
class Node;
}

namespace Bake {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct Envelope {
    float attack = 0.005f;  ///< Seconds from silence to full.
    float decay = 0.05f;    ///< Seconds from full down to `sustain`.
    float sustain = 0.7f;   ///< Level held while the note is held.
    float release = 0.1f;   ///< Seconds from the level at note-off to silence.
    float Level(float t, float gate) const;
};

enum class FilterType { None, LowPass, HighPass, BandPass };

/// One synthesiser voice: an oscillator with pitch movement, a noise share, a filter and an envelope.
/// Sound effects are stacks of voices; music instruments are voices played at note pitches.
struct Voice {
    Wave wave = Wave::Square;
    float duty = 0.5f;                        ///< Square high share.
    float freq = 440;                         ///< Start pitch in Hz (an instrument's notes replace it).
    float sweep = 0;                          ///< Pitch change in semitones over `sweepTime`.
    float sweepTime = 0;                      ///< Seconds; 0 = the whole gate.
    float vibratoRate = 0, vibratoDepth = 0;  ///< Hz and semitones.
    std::vector<float> arpeggio;              ///< Semitone offsets cycled at `arpeggioRate`.
    float arpeggioRate = 0;
    int unison = 1;    ///< Detuned copies, for pads.
    float detune = 0;  ///< Semitones between the outer copies.
    float noise = 0;   ///< Share of white noise mixed into the oscillator.
    Envelope envelope;
    FilterType filter = FilterType::None;
    float cutoff = 20000, cutoffEnd = -1, resonance = 0;  ///< Hz, Hz (sweeps over the sound), 0..1.
    float gain = 1;
    float delay = 0;  ///< Seconds of silence before the voice starts (effects only).
    float hold = 0;   ///< Seconds the gate stays open after attack and decay (effects only).

    /// Reads the fields listed in docs/content.md; `where` prefixes errors.
    static Voice Parse(const YAML::Node& node, const std::string& where);
    /// Samples of a note held for `gate` seconds, its release included; `seed` drives the noise.
    std::vector<float> Render(float frequency, float gate, uint32_t seed) const;
};

/// Frequency of a note name such as "C4", "F#3" or "Bb2" (A4 = 440 Hz); throws on a bad name.
float NoteFrequency(const std::string& name);

/// A feedback delay line for mono or interleaved stereo; with `wrap`, the tail folds to the start so that
/// the sound loops without a seam.
struct Echo {
    float time = 0, feedback = 0, mix = 0;
    static Echo Parse(const YAML::Node& node);
    void Apply(std::vector<float>& samples, int channels, bool wrap) const;
};

/// 16-bit PCM WAV bytes; samples are interleaved and scaled so that the peak stays below full scale.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels);

}  // namespace Bake
