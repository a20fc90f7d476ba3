/*
 * Synthesises sounds from YAML settings and packs them as WAV bytes. Voice::Parse fills a voice,
 * and Voice::Render turns it into mono samples: oscillator copies are summed first, then filtered,
 * then shaped by the envelope and gain. Echo::Apply works in place on a finished buffer and may
 * lengthen it. Samples stay unbounded floats through these steps; only EncodeWav scales them down
 * to fit 16 bits.
 */
#include "Synth.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Bake {
namespace {

constexpr float kPeak = 0.89f;          ///< Loudest sample after normalising (about -1 dBFS).
constexpr float kMaxResonance = 0.95f;  ///< Keeps the filter stable.

float Get(const YAML::Node& node, const char* key, float fallback) {
    return node[key] ? node[key].as<float>() : fallback;
}

Wave ParseWave(const std::string& name, const std::string& where) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "square") return Wave::Square;
    if (name == "noise") return Wave::Noise;
    throw std::runtime_error(where + ": unknown wave '" + name + "'");
}

/// A small deterministic generator, so that a sound bakes to the same bytes on every run.
struct Random {
    uint32_t state;
    // The top 24 bits fit a float exactly, which gives values from -1 up to but not including 1.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24) * 2.0f - 1.0f;
    }
};

}  // namespace

// The release starts from whatever level the note had reached when the gate closed, so a short
// note doesn't jump. With attack 0.1 and gate 0.05 the level at note-off is 0.5, and the release
// fades from there. Zero attack, decay or release skips its stage without dividing by zero.
float Envelope::Level(float t, float gate) const {
    auto held = [&](float at) {
        if (at < attack) return attack > 0 ? at / attack : 1.0f;
        at -= attack;
        if (at < decay) return 1.0f - (1.0f - sustain) * (at / decay);
        return sustain;
    };
    if (t < gate) return held(t);
    float from = held(gate);
    float after = t - gate;
    return after >= release ? 0.0f : from * (1.0f - after / release);
}

// Missing keys mostly keep the defaults, but some sections bring their own: a `vibrato` block
// without `depth` gets 0.2, and a `filter` block without `type` is a low-pass at 2000 Hz. An
// unknown wave or filter name throws.
Voice Voice::Parse(const YAML::Node& node, const std::string& where) {
    Voice v;
    if (node["wave"]) v.wave = ParseWave(node["wave"].as<std::string>(), where);
    v.duty = Get(node, "duty", v.duty);
    // A `note` wins over `freq`. This must be settled before `freqEnd` is read, as the sweep is
    // measured from it.
    v.freq = node["note"] ? NoteFrequency(node["note"].as<std::string>()) : Get(node, "freq", v.freq);
    v.sweep = Get(node, "sweep", 0);
    // Replaces any `sweep` with the interval between the two pitches in semitones: 440 to 880 Hz
    // gives 12.
    if (node["freqEnd"]) v.sweep = 12.0f * std::log2(node["freqEnd"].as<float>() / v.freq);
    v.sweepTime = Get(node, "sweepTime", 0);
    if (YAML::Node vib = node["vibrato"]) {
        v.vibratoRate = Get(vib, "rate", 5);
        v.vibratoDepth = Get(vib, "depth", 0.2f);
    }
    if (YAML::Node arp = node["arpeggio"]) {
        for (const auto& n : arp["notes"]) v.arpeggio.push_back(n.as<float>());
        v.arpeggioRate = Get(arp, "rate", 20);
    }
    v.unison = std::max(1, node["unison"] ? node["unison"].as<int>() : 1);
    v.detune = Get(node, "detune", 0);
    v.noise = Get(node, "noise", 0);
    if (YAML::Node env = node["envelope"]) {
        v.envelope.attack = Get(env, "attack", v.envelope.attack);
        v.envelope.decay = Get(env, "decay", v.envelope.decay);
        v.envelope.sustain = Get(env, "sustain", v.envelope.sustain);
        v.envelope.release = Get(env, "release", v.envelope.release);
        v.hold = Get(env, "hold", 0);
    }
    if (YAML::Node f = node["filter"]) {
        std::string type = f["type"] ? f["type"].as<std::string>() : "lowpass";
        v.filter = type == "lowpass"    ? FilterType::LowPass
                   : type == "highpass" ? FilterType::HighPass
                   : type == "bandpass" ? FilterType::BandPass
                                        : throw std::runtime_error(where + ": unknown filter '" + type + "'");
        v.cutoff = Get(f, "cutoff", 2000);
        // A value of 0 or less means no glide; Render then holds `cutoff` throughout.
        v.cutoffEnd = Get(f, "cutoffEnd", -1);
        v.resonance = std::clamp(Get(f, "resonance", 0), 0.0f, kMaxResonance);
    }
    v.gain = Get(node, "gain", 1);
    v.delay = Get(node, "delay", 0);
    return v;
}

// The pitch comes from `frequency`, not from the `freq` field, and `delay` and `hold` are not
// applied here. The same arguments and voice settings give the same noise.
std::vector<float> Voice::Render(float frequency, float gate, uint32_t seed) const {
    float length = gate + envelope.release;
    size_t count = size_t(std::ceil(length * kSampleRate));
    std::vector<float> out(count, 0.0f);
    Random random{seed * 2654435761u + 12345u};
    // Without a sweep time the sweep lasts for the gate; the small minimum avoids dividing by zero
    // when the gate is 0. After the span the pitch stays at its end value through the release.
    float sweepSpan = sweepTime > 0 ? sweepTime : std::max(gate, 1e-3f);
    for (int u = 0; u < unison; ++u) {
        // Spreads the copies evenly around the note: three copies with detune 0.2 sit at -0.1, 0
        // and +0.1 semitones. A single copy is handled apart, since `unison - 1` would be 0.
        float spread = unison > 1 ? detune * (float(u) / float(unison - 1) - 0.5f) : 0.0f;
        // Random start phases keep the copies from starting in step. A single voice starts at 0
        // and draws no random number here.
        double phase = unison > 1 ? double(random.Next() * 0.5f + 0.5f) : 0.0;
        float held = 0;
        for (size_t i = 0; i < count; ++i) {
            float t = float(i) / kSampleRate;
            float semis = spread + sweep * std::min(t / sweepSpan, 1.0f);
            if (vibratoDepth > 0)
                semis += vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * vibratoRate * t);
            // Steps through the offsets and starts over: at rate 20 with three notes, t = 0.12
            // gives step 2, the third note, and t = 0.16 returns to the first.
            if (!arpeggio.empty()) semis += arpeggio[size_t(t * arpeggioRate) % arpeggio.size()];
            double f = frequency * std::exp2(semis / 12.0f);
            double previous = phase;
            // Phase is accumulated rather than computed from time, so pitch changes bend the wave
            // without a jump. It is kept in 0..1, and the wrap is what tells the noise wave that a
            // period has ended.
            phase += f / kSampleRate;
            phase -= std::floor(phase);
            float p = float(phase), s = 0;
            switch (wave) {
                case Wave::Sine:
                    s = std::sin(2.0f * std::numbers::pi_v<float> * p);
                    break;
                case Wave::Triangle:
                    s = 4.0f * std::abs(p - 0.5f) - 1.0f;
                    break;
                case Wave::Saw:
                    s = 2.0f * p - 1.0f;
                    break;
                case Wave::Square:
                    s = p < duty ? 1.0f : -1.0f;
                    break;
                case Wave::Noise:
                    if (phase < previous || i == 0) held = random.Next();  // a new value each period
                    s = held;
                    break;
            }
            if (noise > 0) s = s * (1.0f - noise) + random.Next() * noise;
            // Dividing by the number of copies keeps `unison` from raising the peak level.
            out[i] += s / float(unison);
        }
    }
    if (filter != FilterType::None) {
        // A state-variable filter; the cutoff glides geometrically when an end is given.
        float low = 0, band = 0;
        float endCutoff = cutoffEnd > 0 ? cutoffEnd : cutoff;
        // Resonance 0 gives damping 2, and the 0.95 limit gives 0.1. Damping must stay above 0, or
        // the filter would ring without dying away.
        float damping = 2.0f * (1.0f - resonance);
        for (size_t i = 0; i < count; ++i) {
            float k = float(i) / float(count);
            // Equal times give equal ratios: a glide from 2000 to 500 Hz passes 1000 Hz halfway.
            // `k` runs over the whole buffer, release included.
            float fc = cutoff * std::pow(endCutoff / cutoff, k);
            float fcoef =
                2.0f * std::sin(std::numbers::pi_v<float> * std::min(fc, kSampleRate / 6.0f) / kSampleRate);
            // The order matters: `high` uses the previous `low` and `band`, `band` then takes the
            // new `high`, and `low` takes the new `band`. The cutoff limit of a sixth of the
            // sample rate, 7350 Hz, keeps `fcoef` at 1 or below.
            float high = out[i] - low - damping * band;
            band += fcoef * high;
            low += fcoef * band;
            out[i] = filter == FilterType::LowPass ? low : filter == FilterType::HighPass ? high : band;
        }
    }
    // Applied after the filter, so that its ringing fades out with the note too.
    for (size_t i = 0; i < count; ++i) out[i] *= envelope.Level(float(i) / kSampleRate, gate) * gain;
    return out;
}

float NoteFrequency(const std::string& name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("bad note '" + name + "'");
    int semis = kSemitone[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        ++semis, ++at;
    else if (name[at] == 'b')
        --semis, ++at;
    if (at >= name.size()) throw std::runtime_error("note '" + name + "' lacks an octave");
    int octave = std::stoi(name.substr(at));
    // Octaves start at C, so A4 is 5 * 12 + 9 = 69, the 440 Hz reference. A flat may step below
    // the octave: Cb4 gives 59, the same as B3.
    int midi = (octave + 1) * 12 + semis;
    return 440.0f * std::exp2((midi - 69) / 12.0f);
}

Echo Echo::Parse(const YAML::Node& node) {
    Echo e;
    // An absent node leaves `time` and `mix` at 0, which makes Apply return at once.
    if (!node) return e;
    e.time = Get(node, "time", 0.25f);
    // The upper limit keeps the pass count in Apply finite and small: 0.3 needs 6 passes and 0.9
    // needs 66.
    e.feedback = std::clamp(Get(node, "feedback", 0.3f), 0.0f, 0.9f);
    e.mix = Get(node, "mix", 0.3f);
    return e;
}

void Echo::Apply(std::vector<float>& samples, int channels, bool wrap) const {
    if (time <= 0 || mix <= 0 || samples.empty()) return;
    size_t frames = samples.size() / size_t(channels);
    size_t lag = std::max<size_t>(1, size_t(time * kSampleRate));
    // Enough passes for the echo to fall below a thousandth.
    int passes = feedback > 0 ? std::max(1, int(std::ceil(std::log(0.001f) / std::log(feedback)))) : 1;
    std::vector<float> wet(samples.size(), 0.0f);
    // A looped sound keeps its length; otherwise room is added for the last pass.
    size_t tail = wrap ? 0 : lag * size_t(passes);
    std::vector<float> result(samples.size() + tail * size_t(channels), 0.0f);
    std::copy(samples.begin(), samples.end(), result.begin());
    size_t outFrames = result.size() / size_t(channels);
    float level = mix;
    // Each pass adds a delayed copy of the dry input, never of `result`, so the level alone
    // carries the feedback: `mix`, then `mix * feedback`, and so on. When wrapping 1000 frames
    // with a lag of 300, frame 800 lands on 100 in the first pass.
    for (int p = 1; p <= passes; ++p, level *= feedback) {
        for (size_t i = 0; i < frames; ++i) {
            size_t to = i + lag * size_t(p);
            if (wrap)
                to %= frames;
            else if (to >= outFrames)
                break;
            for (int c = 0; c < channels; ++c) {
                // Stereo echoes alternate sides.
                int from = channels == 2 && p % 2 == 1 ? 1 - c : c;
                result[to * size_t(channels) + size_t(c)] +=
                    samples[i * size_t(channels) + size_t(from)] * level;
            }
        }
    }
    samples.swap(result);
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // Only turns down: a peak of 1.78 is halved, while quiet or silent input keeps its level.
    float scale = peak > kPeak ? kPeak / peak : 1.0f;
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) { out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8)); };
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes plus the
    // data.
    u32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(kSampleRate);
    u32(uint32_t(kSampleRate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (float s : samples) {
        int v = int(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f));
        u16(uint16_t(int16_t(v)));
    }
    return out;
}

}  // namespace Bake
