/*
 * Renders sound descriptions in YAML to WAV bytes. An effect is a stack of layers, each rendered
 * as one voice and added into a mono buffer that grows as needed. A tune is first flattened into
 * one token stream per instrument, then turned into notes, and these are rendered into a stereo
 * buffer whose size is fixed beforehand. Both finish in the same order: echo, drive, volume,
 * encoding. Seeds are handed out in a fixed order, so the same file passes the same seeds to its
 * voices on each bake.
 */
#include "Audio.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "Synth.h"

namespace Bake {
namespace {

constexpr float kSilence = 0.002f;  ///< Below this share of the peak, an effect's tail is dropped.

// Only a missing key gives the fallback; a value that is present but not a number throws.
float Get(const YAML::Node& node, const char* key, float fallback) {
    return node[key] ? node[key].as<float>() : fallback;
}

/// Optional warmth and loudness: `drive` above 0 rounds off peaks (soft clipping) before the mix is
/// scaled to full level, so that a few loud hits do not leave the rest quiet.
void Drive(std::vector<float>& samples, float drive) {
    if (drive <= 0) return;
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // A silent buffer has no peak to scale by, and the division below would fill it with NaN.
    if (peak <= 0) return;
    // With a drive of 2 the peak becomes tanh(2) = 0.96 and a sample at half the peak tanh(1) =
    // 0.76, so quiet parts move up towards the loud ones.
    for (float& s : samples) s = std::tanh(drive * s / peak);
}

// Adds rather than overwrites, so voices may overlap; a gap before a late start is filled with
// silence.
void MixInto(std::vector<float>& out, const std::vector<float>& voice, size_t start, float gain) {
    if (out.size() < start + voice.size()) out.resize(start + voice.size(), 0.0f);
    for (size_t i = 0; i < voice.size(); ++i) out[start + i] += voice[i] * gain;
}

struct Instrument {
    Voice voice;
    float pan = 0;       ///< -1 left .. 1 right.
    int octave = 0;      ///< Added to every note.
    bool fixed = false;  ///< Plays at its own pitch whatever the note (drums).
    float gain = 1;
};

// Position and length count steps, not seconds; a chord is one note with several frequencies.
struct Note {
    size_t step = 0, length = 0;
    std::vector<float> frequencies;
};

// Splits at white space. A lone "|" is a bar line for the reader's eye and takes up no step.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    for (std::string t; in >> t;)
        if (t != "|") tokens.push_back(t);
    return tokens;
}

}  // namespace

std::vector<uint8_t> BakeSfx(const std::string& path) {
    YAML::Node root = YAML::LoadFile(path);
    std::vector<float> out;
    YAML::Node layers = root["layers"];
    std::vector<YAML::Node> list;
    if (layers)
        for (const auto& l : layers) list.push_back(l);
    else
        list.push_back(root);
    // Layer i renders with seed + i, so layers with equal settings still get different seeds.
    uint32_t seed = root["seed"] ? root["seed"].as<uint32_t>() : 1;
    for (size_t i = 0; i < list.size(); ++i) {
        Voice v = Voice::Parse(list[i], fmt::format("{} layer {}", path, i + 1));
        // An effect has no note length to follow, so the gate is the sum of its own envelope times
        // and hold.
        float gate = v.envelope.attack + v.envelope.decay + v.hold;
        MixInto(out, v.Render(v.freq, gate, seed + uint32_t(i)), size_t(v.delay * kSampleRate), 1.0f);
    }
    Echo echo = Echo::Parse(root["echo"]);
    // Echo comes before drive, so the repeats are shaped together with the direct sound, and the
    // volume is applied last so that drive's scaling does not undo it.
    echo.Apply(out, 1, false);
    Drive(out, Get(root, "drive", 0));
    float volume = Get(root, "volume", 1);
    for (float& s : out) s *= volume;
    // An echo's last passes are inaudible; cut them off.
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    // For a peak of 1 the cut falls below 0.002. An all-zero buffer keeps its length, since no
    // sample is smaller than 0, and without an echo nothing is trimmed.
    size_t end = out.size();
    while (echo.mix > 0 && end > 0 && std::abs(out[end - 1]) < peak * kSilence) --end;
    out.resize(std::max<size_t>(end, 1));
    // A few milliseconds of fade keep the last sample from clicking.
    size_t fade = std::min<size_t>(out.size(), kSampleRate / 200);
    // Runs backwards from the end: the last sample is multiplied by 0, the ones before it by
    // steadily more.
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
    return EncodeWav(out, 1);
}

// Streams are built for the whole order before any note is made, so that a note can be held across
// the border between two patterns.
std::vector<uint8_t> BakeMusic(const std::string& path) {
    YAML::Node root = YAML::LoadFile(path);
    float tempo = Get(root, "tempo", 100);
    int stepsPerBeat = root["steps"] ? root["steps"].as<int>() : 4;
    bool loop = root["loop"] ? root["loop"].as<bool>() : true;
    // At tempo 120 with 4 steps per beat, a step lasts 60 / 120 / 4 = 0.125 s.
    double stepSeconds = 60.0 / tempo / stepsPerBeat;

    std::map<std::string, Instrument> instruments;
    // The map sorts by name; this keeps the file's order, in which voices are rendered and seeds
    // handed out.
    std::vector<std::string> instrumentOrder;
    for (const auto& entry : root["instruments"]) {
        std::string name = entry.first.as<std::string>();
        Instrument ins;
        ins.voice = Voice::Parse(entry.second, fmt::format("{} instrument {}", path, name));
        ins.pan = std::clamp(Get(entry.second, "pan", 0), -1.0f, 1.0f);
        ins.octave = entry.second["octave"] ? entry.second["octave"].as<int>() : 0;
        ins.fixed = entry.second["fixed"] && entry.second["fixed"].as<bool>();
        ins.gain = Get(entry.second, "volume", 1);
        instruments[name] = ins;
        instrumentOrder.push_back(name);
    }
    // One long token stream per instrument across the order; a shorter channel holds its last note.
    std::map<std::string, std::vector<std::string>> streams;
    size_t totalSteps = 0;
    for (const auto& patternName : root["order"]) {
        std::string name = patternName.as<std::string>();
        YAML::Node pattern = root["patterns"][name];
        if (!pattern)
            throw std::runtime_error(fmt::format("{}: order names unknown pattern '{}'", path, name));
        // The given length is a minimum: a longer channel stretches the pattern for all
        // instruments.
        size_t length = pattern["length"] ? pattern["length"].as<size_t>() : 0;
        std::map<std::string, std::vector<std::string>> channels;
        for (const auto& channel : pattern) {
            std::string key = channel.first.as<std::string>();
            if (key == "length") continue;
            if (!instruments.count(key))
                throw std::runtime_error(
                    fmt::format("{}: pattern '{}' plays unknown instrument '{}'", path, name, key));
            channels[key] = Tokens(channel.second.as<std::string>());
            length = std::max(length, channels[key].size());
        }
        for (const auto& ins : instrumentOrder) {
            auto& stream = streams[ins];
            auto found = channels.find(ins);
            // An instrument the pattern leaves out gets a rest, which ends a note held from the
            // pattern before. The dots added after it do not revive that note.
            std::vector<std::string> tokens =
                found != channels.end() ? found->second : std::vector<std::string>{"-"};
            tokens.resize(length, ".");
            stream.insert(stream.end(), tokens.begin(), tokens.end());
        }
        totalSteps += length;
    }
    // Stops before an empty buffer is made; the loop wrap below also needs a frame count above 0.
    if (totalSteps == 0) throw std::runtime_error(path + ": the order plays nothing");
    size_t frames = size_t(std::llround(totalSteps * stepSeconds * kSampleRate));
    std::vector<float> mix(frames * 2, 0.0f);
    uint32_t seed = 1;
    for (const auto& insName : instrumentOrder) {
        const Instrument& ins = instruments[insName];
        const auto& stream = streams[insName];
        std::vector<Note> notes;
        for (size_t step = 0; step < stream.size(); ++step) {
            const std::string& t = stream[step];
            if (t == ".") {
                // Extends a note only if it reaches right up to this step. In "C4 . - ." the note
                // grows to 2 steps, and the last dot finds 0 + 2 != 3 and stays silent.
                if (!notes.empty() && notes.back().step + notes.back().length == step) ++notes.back().length;
                continue;
            }
            if (t == "-") continue;
            Note note{step, 1, {}};
            std::string part;
            std::istringstream chord(t);
            while (std::getline(chord, part, '+')) {
                // Drums and the token x use the voice's own frequency, and the octave shift does
                // not apply to them.
                if (ins.fixed || part == "x")
                    note.frequencies.push_back(ins.voice.freq);
                else
                    note.frequencies.push_back(NoteFrequency(part) * std::exp2(float(ins.octave)));
            }
            notes.push_back(note);
        }
        // Equal-power panning.
        float angle = (ins.pan + 1.0f) * 0.25f * std::numbers::pi_v<float>;
        // Pan 0 gives both sides 0.707, and pan -1 gives the left 1 and the right 0, so the summed
        // power stays the same.
        float left = std::cos(angle) * ins.gain, right = std::sin(angle) * ins.gain;
        for (const auto& note : notes) {
            for (float f : note.frequencies) {
                std::vector<float> voice = ins.voice.Render(f, float(note.length * stepSeconds), seed++);
                // Rounds from the start of the tune rather than adding up rounded steps, so long
                // tunes do not drift.
                size_t start = size_t(std::llround(note.step * stepSeconds * kSampleRate));
                for (size_t i = 0; i < voice.size(); ++i) {
                    size_t at = start + i;
                    if (at >= frames) {
                        if (!loop) break;
                        at %= frames;  // a loop's tail rings on over its start
                    }
                    mix[at * 2] += voice[i] * left;
                    mix[at * 2 + 1] += voice[i] * right;
                }
            }
        }
    }
    // Runs on the finished mix, after the tails have been wrapped, and is told of both channels
    // and of the loop.
    Echo::Parse(root["echo"]).Apply(mix, 2, loop);
    Drive(mix, Get(root, "drive", 0));
    float volume = Get(root, "volume", 1);
    for (float& s : mix) s *= volume;
    return EncodeWav(mix, 2);
}

}  // namespace Bake
