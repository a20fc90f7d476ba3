/*
 * Loads WAVE files into clips of 16-bit samples and hands those samples out by frame, one frame
 * being one sample for each channel. FromFile first walks the chunks: a large 16-bit PCM file
 * becomes a streamed clip that keeps only its path and data offset, and anything else is read
 * whole and converted by FromWav. ReadFormat checks the format for both ways, so the later
 * arithmetic can rely on its fields. Read hides the difference, copying from memory or from the
 * file.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioDevice.h"

namespace Engine {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// WAVE numbers are little-endian; putting them together byte by byte works on any host and at any
// alignment. The bytes 80 BB 00 00 give 0xBB80, or 48000.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Relies on ReadFormat having let through only 8, 16 and 24-bit integers and 32-bit floats, so the
// default case is the float one.
int16_t ToInt16(const uint8_t* p, const Format& format) {
    switch (format.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            return int16_t((int(p[0]) - 128) << 8);
        case 16:
            return int16_t(U16(p));
        case 24:
            // Drops the lowest byte and keeps the upper two, which hold the sign.
            return int16_t(U16(p + 1));
        default: {
            float value;
            std::memcpy(&value, p, 4);
            // Clamping lets NaN through, and rounding it gives no defined integer, so it becomes
            // silence first. The scale is even on both sides: 1.0 gives 32767 and -1.0 gives
            // -32767.
            if (std::isnan(value)) value = 0;
            return int16_t(std::lround(std::clamp(value, -1.f, 1.f) * 32767.f));
        }
    }
}

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// Takes the body of a format chunk, without its 8-byte header. It may leave format partly filled
// when it fails, so callers use the result only on true.
bool ReadFormat(const uint8_t* p, uint32_t size, Format& format, std::string* error) {
    if (size < 16) return Fail(error, "format chunk too short");
    format.tag = U16(p);
    format.channels = U16(p + 2);
    format.sampleRate = int(U32(p + 4));
    format.blockAlign = U16(p + 12);
    format.bits = U16(p + 14);
    if (format.tag == FormatExtensible) {
        if (size < 40) return Fail(error, "extensible format chunk too short");
        format.tag = U16(p + 24);  // the sub-format's leading two bytes name the encoding
    }
    bool integer = format.tag == FormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24);
    bool floating = format.tag == FormatFloat && format.bits == 32;
    if (!integer && !floating)
        return Fail(error, fmt::format("unsupported encoding {} with {} bits", format.tag, format.bits));
    if (format.channels != 1 && format.channels != 2)
        return Fail(error, fmt::format("{} channels; only mono and stereo are played", format.channels));
    // Rates above the range of int turn negative in the conversion and are refused here too.
    if (format.sampleRate <= 0) return Fail(error, "sample rate is zero");
    // 16-bit stereo needs 2 * 16 / 8 = 4 bytes. The check also rules out a zero block size, by
    // which the loaders divide.
    if (format.blockAlign != format.channels * format.bits / 8)
        return Fail(error, "block size does not match");
    return true;
}

/// Where the samples of a WAVE file lie.
struct FileLayout {
    Format format;
    uint64_t dataOffset = 0;
    uint64_t dataSize = 0;
};

/// Walks the chunks of a WAVE file without reading its samples; false when the file is not
/// one to stream (a fault, another encoding, little data), which is then read whole and its
/// faults reported as for any other.
bool StreamedLayout(std::ifstream& file, FileLayout& layout) {
    uint8_t header[12];
    if (!file.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return false;
    file.seekg(0, std::ios::end);
    uint64_t fileSize = uint64_t(file.tellg());
    bool haveFormat = false;
    for (uint64_t at = 12; at + 8 <= fileSize;) {
        uint8_t chunk[8];
        file.seekg(std::streamoff(at));
        if (!file.read(reinterpret_cast<char*>(chunk), 8)) return false;
        uint32_t size = U32(chunk + 4);
        // The loop condition guarantees at + 8 <= fileSize, so this subtraction cannot wrap
        // around.
        if (size > fileSize - at - 8) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::vector<uint8_t> body(size);
            // No error text is passed on: the file is read again through FromWav, which reports
            // the reason.
            if (!file.read(reinterpret_cast<char*>(body.data()), size) ||
                !ReadFormat(body.data(), size, layout.format, nullptr))
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            layout.dataOffset = at + 8;
            layout.dataSize = size;
        }
        // An odd chunk has one byte of padding that its size leaves out: size 5 moves on by 8 + 5
        // + 1 = 14.
        at += 8 + uint64_t(size) + (size & 1);
    }
    // Only 16-bit PCM qualifies because Read takes the file's bytes as finished samples, without
    // going through ToInt16.
    return haveFormat && layout.dataOffset != 0 && layout.format.tag == FormatPcm &&
           layout.format.bits == 16 && layout.dataSize > AudioClip::StreamedBytes;
}

}  // namespace

// The buffer cache is keyed by address. If the entry stayed, a later clip at the same address
// would play this one's sound.
AudioClip::~AudioClip() { AudioDevice::ForgetClip(this); }

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name,
                                              std::string* error) {
    auto fail = [&](std::string reason) -> std::shared_ptr<AudioClip> {
        Fail(error, std::move(reason));
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return fail("not a RIFF file");
    if (std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return fail("not a WAVE file");
    Format format;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = U32(chunk + 4);
        if (size > bytes.size() - at - 8)
            return fail(fmt::format("chunk '{}' runs past the end",
                                    std::string_view(reinterpret_cast<const char*>(chunk), 4)));
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk + 8, size, format, error)) return nullptr;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only noted here and converted after the loop, so the data chunk may come before the
            // format chunk. If there are several data chunks, the last one counts.
            data = chunk + 8;
            dataSize = size;
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return fail("no format chunk");
    if (!data) return fail("no data chunk");
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_channels = format.channels;
    clip->_sampleRate = format.sampleRate;
    size_t bytesPerSample = size_t(format.bits / 8);
    // Whole blocks only: 10 bytes of 16-bit stereo make 10 / 4 = 2 frames, so 4 samples, and the
    // last 2 bytes are dropped.
    size_t count = size_t(dataSize / format.blockAlign) * format.channels;
    clip->_samples.resize(count);
    for (size_t i = 0; i < count; ++i) clip->_samples[i] = ToInt16(data + i * bytesPerSample, format);
    clip->_frames = count / size_t(format.channels);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail(error, "cannot open " + path);
        return nullptr;
    }
    // "sounds/step.wav" gives "step". Without a slash, npos + 1 wraps to 0 and the whole path is
    // kept; without a dot, npos keeps the full name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    if (FileLayout layout; StreamedLayout(file, layout)) {
        auto clip = std::make_shared<AudioClip>();
        clip->_name = std::move(name);
        clip->_channels = layout.format.channels;
        clip->_sampleRate = layout.format.sampleRate;
        clip->_frames = size_t(layout.dataSize / uint64_t(layout.format.blockAlign));
        clip->_path = path;
        clip->_dataOffset = layout.dataOffset;
        return clip;
    }
    // The walk may have ended in a failed read, and a stream in that state ignores seeks, so the
    // flags are cleared before going back to the start.
    file.clear();
    file.seekg(0);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string reason;
    auto clip = FromWav(bytes, name, &reason);
    if (!clip) Fail(error, path + ": " + reason);
    return clip;
}

std::vector<int16_t> AudioClip::Samples() const {
    if (!Streamed()) return _samples;
    std::vector<int16_t> samples(_frames * size_t(_channels));
    // Shrinks to what was really read, so a file that has been cut short or is gone gives fewer
    // samples, not a tail of zeros.
    samples.resize(Read(0, _frames, samples.data()) * size_t(_channels));
    return samples;
}

// Counts in frames, so out needs room for count * channels samples. The return value may be less
// than count, at the clip's end or when the file falls short, and is 0 from the end on.
size_t AudioClip::Read(size_t first, size_t count, int16_t* out) const {
    if (first >= _frames) return 0;
    count = std::min(count, _frames - first);
    size_t channels = size_t(_channels);
    if (!Streamed()) {
        std::copy_n(_samples.begin() + long(first * channels), count * channels, out);
        return count;
    }
    // Opening the file on each call means calls share no read position. For stereo with the data
    // at byte 44, frame 100 starts at 44 + 100 * 2 * 2 = 444.
    std::ifstream file(_path, std::ios::binary);
    file.seekg(std::streamoff(_dataOffset + first * channels * sizeof(int16_t)));
    std::vector<uint8_t> bytes(count * channels * sizeof(int16_t));
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // Counts only complete frames: 10 bytes of stereo give 2. If the file cannot be opened,
    // nothing is read and the result is 0.
    size_t frames = size_t(std::max<std::streamsize>(file.gcount(), 0)) / (channels * sizeof(int16_t));
    for (size_t i = 0; i < frames * channels; ++i) out[i] = int16_t(U16(&bytes[i * 2]));
    return frames;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_sampleRate = sampleRate;
    clip->_samples = std::move(samples);
    // Guards the division against zero channels, which give an empty clip. Five samples in stereo
    // count as 2 frames.
    clip->_frames = channels > 0 ? clip->_samples.size() / size_t(channels) : 0;
    return clip;
}

}  // namespace Engine
