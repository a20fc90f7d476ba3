#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

constexpr int Rate = Audio::DefaultSampleRate;
constexpr size_t FrameChunk = Rate / 60;  ///< What the device mixes between two game frames.
constexpr float Seconds = 6.5f;           ///< Long enough to be streamed, in stereo.

/// A stereo WAVE file of two tones that never line up with a buffer, so that a buffer queued
/// twice or a frame lost shows.
std::vector<int16_t> WriteLongWav(const std::filesystem::path& path) {
    std::vector<int16_t> samples;
    size_t frames = size_t(Seconds * Rate);
    for (size_t i = 0; i < frames; ++i) {
        double t = double(i) / Rate;
        samples.push_back(int16_t(std::lround(9000 * std::sin(2 * M_PI * 331.7 * t))));
        samples.push_back(int16_t(std::lround(9000 * std::sin(2 * M_PI * 97.3 * t + 0.01 * t * t))));
    }
    auto put = [](std::ofstream& out, uint32_t value, int bytes) {
        for (int b = 0; b < bytes; ++b) out.put(char(value >> (8 * b)));
    };
    std::ofstream out(path, std::ios::binary);
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);
    put(out, Rate, 4);
    put(out, Rate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (int16_t s : samples) put(out, uint16_t(s), 2);
    return samples;
}

struct StreamTest : ::testing::Test {
    std::filesystem::path path;
    std::vector<int16_t> written;

    void SetUp() override {
        path = std::filesystem::temp_directory_path() /
               ("stream-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav");
        written = WriteLongWav(path);
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        ASSERT_TRUE(Audio::OpenLoopback(Rate));
    }
    void TearDown() override {
        World::Shutdown();
        Audio::Close();
        std::filesystem::remove(path);
    }
    AudioSource& Source(std::shared_ptr<AudioClip> clip, bool loop) {
        auto& source = World::Get().CreateObject("speaker").AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetLoop(loop);
        source.SetClip(std::move(clip));
        return source;
    }
    /// Mixes as the game does: a frame's worth of sound, then the sources refresh.
    static std::vector<float> Play(size_t frames) {
        std::vector<float> mixed;
        for (size_t done = 0; done < frames; done += FrameChunk) {
            auto part = Audio::Render(FrameChunk);
            mixed.insert(mixed.end(), part.begin(), part.end());
            Audio::Update();
        }
        return mixed;
    }
};

// A long clip stays in its file, reads back sample for sample, and sounds the same as that clip
// held whole: through the refills and over its loop point, with the same position reported.
TEST_F(StreamTest, StreamedClipSoundsAndLoopsAsTheClipHeldWhole) {
    auto streamed = AudioClip::FromFile(path.string());
    ASSERT_TRUE(streamed);
    EXPECT_TRUE(streamed->Streamed());
    EXPECT_EQ(streamed->Frames(), written.size() / 2);
    EXPECT_EQ(streamed->Samples(), written);
    auto whole = AudioClip::FromSamples(streamed->Samples(), 2, Rate, "whole");
    ASSERT_FALSE(whole->Streamed());

    size_t length = size_t(Rate * (Seconds + 1.5f));  // over the loop point
    std::vector<float> heard[2];
    float position[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& source = Source(i == 0 ? whole : streamed, true);
        source.Play();
        heard[i] = Play(length);
        EXPECT_TRUE(source.IsPlaying()) << i;
        position[i] = source.Time();
        source.Stop();
        World::Get().Destroy(source.GetObject());
        World::Get().Frame();
    }
    ASSERT_EQ(heard[0].size(), heard[1].size());
    double loudest = 0, differs = 0;
    for (size_t i = 0; i < heard[0].size(); ++i) {
        loudest = std::max(loudest, double(std::abs(heard[0][i])));
        differs = std::max(differs, double(std::abs(heard[0][i] - heard[1][i])));
    }
    EXPECT_GT(loudest, 0.1);
    EXPECT_LT(differs, 1e-5);
    float expected = std::fmod(float(heard[0].size()) / 2 / float(Rate), Seconds);
    EXPECT_NEAR(position[0], expected, 0.02);
    EXPECT_NEAR(position[1], expected, 0.02);
}

// Played once it ends, and silence follows; a voice that ran dry in a long stall plays on; a
// file that disappears under a playing clip ends it quietly.
TEST_F(StreamTest, StreamedClipEndsOnceAndSurvivesStallsAndLostFiles) {
    auto clip = AudioClip::FromFile(path.string());
    ASSERT_TRUE(clip && clip->Streamed());
    auto& once = Source(clip, false);
    once.Play();
    Play(Rate);
    Audio::Render(size_t(Rate) * 2);  // a stall longer than every queued buffer
    Audio::Update();
    auto after = Play(FrameChunk * 4);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_GT(*std::max_element(after.begin(), after.end()), 0.1f) << "it did not start again";
    Play(size_t(Rate * Seconds));
    EXPECT_FALSE(once.IsPlaying());
    auto tail = Play(FrameChunk * 4);
    EXPECT_EQ(*std::max_element(tail.begin(), tail.end()), 0.f);

    auto& looped = Source(clip, true);
    looped.Play();
    Play(Rate);
    std::filesystem::remove(path);
    Play(size_t(Rate * (Seconds + 2)));
    EXPECT_FALSE(looped.IsPlaying());
}

}  // namespace
