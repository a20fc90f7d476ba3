/*
 * Builds WAVE files in memory and feeds them to the AudioClip parser. A WavLayout describes the
 * file, MakeWav turns it into bytes, and the tests compare either the decoded samples or the error
 * text. Faults are made by changing fields of a layout whose defaults describe a 16-bit mono file.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClip.h"

using namespace Engine;

namespace {

// Low byte first, as RIFF files store numbers; Put32 builds on it with the low half first. 0x1234
// is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, uint16_t(v));
    Put16(out, uint16_t(v >> 16));
}
// Takes exactly four characters, so a shorter tag must be padded with spaces, as in "fmt ".
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The cases fill this with designated initializers, which must follow the order of declaration.
// Moving a field can stop them from compiling.
struct WavLayout {
    uint16_t encoding = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    std::vector<uint8_t> data;
    bool withFormat = true;
    bool withData = true;
    uint32_t dataSizeExtra = 0;  ///< Claimed beyond the bytes present.
    const char* riff = "RIFF";
    const char* wave = "WAVE";
};

// Chunks can be left out or given a false size. The RIFF size is written as 0, so the cases that
// load also show that the parser does not depend on it.
std::vector<uint8_t> MakeWav(const WavLayout& layout) {
    std::vector<uint8_t> out;
    PutTag(out, layout.riff);
    Put32(out, 0);
    PutTag(out, layout.wave);
    PutTag(out, "LIST");  // an unknown chunk of odd size, padded
    // The size says 3 but four bytes follow: a chunk of odd size is padded to an even one. A
    // reader that skips just 3 bytes would look for the next tag one byte too early.
    Put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    if (layout.withFormat) {
        PutTag(out, "fmt ");
        Put32(out, 16);
        Put16(out, layout.encoding);
        Put16(out, layout.channels);
        Put32(out, layout.rate);
        // Bytes per second, then bytes per frame: by default 22050 * 1 * 16 / 8 = 44100 and 2.
        Put32(out, layout.rate * layout.channels * layout.bits / 8);
        Put16(out, uint16_t(layout.channels * layout.bits / 8));
        Put16(out, layout.bits);
    }
    if (layout.withData) {
        PutTag(out, "data");
        Put32(out, uint32_t(layout.data.size()) + layout.dataSizeExtra);
        out.insert(out.end(), layout.data.begin(), layout.data.end());
    }
    return out;
}

TEST(WavTest, ReadsEachSampleFormatAsSixteenBit) {
    float half = 0.5f, minusOne = -1.f;
    std::vector<uint8_t> floats(8);
    std::memcpy(floats.data(), &half, 4);
    std::memcpy(floats.data() + 4, &minusOne, 4);
    struct Case {
        const char* name;
        WavLayout layout;
        std::vector<int16_t> samples;
    } cases[] = {
        {"16-bit mono", {.data = {0x34, 0x12, 0x00, 0x80}}, {0x1234, -32768}},
        {"8-bit stereo", {.channels = 2, .bits = 8, .data = {0, 128, 255, 64}}, {-32768, 0, 32512, -16384}},
        {"24-bit mono", {.bits = 24, .data = {0xAA, 0x34, 0x12}}, {0x1234}},
        {"float mono", {.encoding = 3, .bits = 32, .data = floats}, {16384, -32767}},
    };
    for (auto& c : cases) {
        std::string error;
        auto clip = AudioClip::FromWav(MakeWav(c.layout), "tone", &error);
        ASSERT_TRUE(clip) << c.name << ": " << error;
        EXPECT_EQ(clip->Samples(), c.samples) << c.name;
        EXPECT_EQ(clip->Channels(), c.layout.channels) << c.name;
        EXPECT_EQ(clip->SampleRate(), 22050) << c.name;
    }
}

// The reason doubles as the label of the case and needs to be just a part of the error text. In
// the last case the data chunk claims 102 bytes where 2 are present.
TEST(WavTest, RefusesWhatItCannotPlay) {
    struct Case {
        WavLayout layout;
        const char* reason;
    } cases[] = {
        {{.riff = "RIFX"}, "not a RIFF file"},
        {{.wave = "AVI "}, "not a WAVE file"},
        {{.withFormat = false}, "no format chunk"},
        {{.withData = false}, "no data chunk"},
        {{.channels = 6}, "6 channels"},
        {{.encoding = 2, .bits = 4}, "unsupported encoding"},
        {{.encoding = 3, .bits = 16}, "unsupported encoding"},
        {{.rate = 0}, "sample rate is zero"},
        {{.data = {1, 2}, .dataSizeExtra = 100}, "runs past the end"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav(MakeWav(c.layout), "bad", &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
    }
    std::string error;
    EXPECT_FALSE(AudioClip::FromFile("/nonexistent/sound.wav", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
