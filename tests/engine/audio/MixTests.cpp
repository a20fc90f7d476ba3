/*
 * Mixes sound into memory through a loopback device and measures the samples, so that volume,
 * pitch, fading and panning can be checked as numbers. The fixture gives each test a fresh world
 * and device and hands out looping sources. A test changes a source, a mixer group or the
 * listener, then calls Listen, which applies the change, lets it settle and returns the level in
 * both ears. Levels are largely compared as ratios of two measurements, which keeps the checks
 * independent of the absolute output level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

constexpr int Rate = Audio::DefaultSampleRate;
constexpr size_t Settle = 4800;   // lets gain changes ramp in
constexpr size_t Measure = 9600;  // 0.2 s

// Interleaved samples with the same value in each channel. The tones used here fit a whole number
// of cycles into the clip (440 Hz over 0.5 s is 220), so a looping source has no jump at the seam
// that would disturb the measurement.
std::shared_ptr<AudioClip> Sine(float hertz, int channels = 1, float seconds = 1) {
    std::vector<int16_t> samples;
    size_t frames = size_t(seconds * Rate);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(int16_t(std::lround(16000 * std::sin(2 * M_PI * hertz * double(i) / Rate))));
    return AudioClip::FromSamples(std::move(samples), channels, Rate, "sine");
}

// Levels are root mean square values, not peaks.
struct Measured {
    double left = 0, right = 0;
    int crossings = 0;  ///< Upward zero crossings of the left channel.
};

// The order matters: Update passes the changed settings on, the first render is thrown away
// because gains are still ramping in it, and the second is measured. Rendered samples are
// interleaved stereo, left at 2 * i and right at 2 * i + 1. One call moves the sound on by 14400
// frames, 0.3 s.
Measured Listen() {
    Audio::Update();
    Audio::Render(Settle);
    auto samples = Audio::Render(Measure);
    Measured m;
    for (size_t i = 0; i < Measure; ++i) {
        m.left += samples[2 * i] * samples[2 * i];
        m.right += samples[2 * i + 1] * samples[2 * i + 1];
        if (i > 0 && samples[2 * (i - 1)] < 0 && samples[2 * i] >= 0) ++m.crossings;
    }
    m.left = std::sqrt(m.left / Measure);
    m.right = std::sqrt(m.right / Measure);
    return m;
}

// The world is shut down before the device closes, so the sources go while the device is still
// open.
struct MixTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        ASSERT_TRUE(Audio::OpenLoopback(Rate));
    }
    void TearDown() override {
        World::Shutdown();
        Audio::Close();
    }
    // Playing on awake is off so that a test can finish its setup before it starts the sound.
    // Looping keeps the sound going through any number of Listen calls. The world owns the source,
    // so the reference must not be used after World::Shutdown.
    AudioSource& Source(std::shared_ptr<AudioClip> clip, glm::vec3 at = glm::vec3(0)) {
        auto& object = World::Get().CreateObject("speaker");
        object.SetPosition(at);
        auto& source = object.AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetLoop(true);
        source.SetClip(std::move(clip));
        return source;
    }
};

TEST_F(MixTest, GroupVolumesInDecibelsScaleTheSignal) {
    AudioMixer mixer;
    auto& source = Source(Sine(440));
    source.Play();
    double reference = Listen().left;
    ASSERT_GT(reference, 0.05);

    // Gain is 10^(dB / 20), and the decibels of master and group add up: -6.0206 twice is -12.0412
    // dB, a gain of 0.25.
    struct Case {
        float master, bgm, sfx;
        const char* group;
        double gain;
    } cases[] = {
        {0, 0, 0, "SFX", 1},        {0, 0, -6.0206f, "SFX", 0.5},
        {-20, 0, 0, "SFX", 0.1},    {-6.0206f, 0, -6.0206f, "SFX", 0.25},
        {0, 0, -40, "BGM", 1},  // another group's volume leaves it alone
        {0, -80, 0, "BGM", 0.0001}, {-20, 0, 0, "Master", 0.1},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", c.master));
        ASSERT_TRUE(mixer.SetFloat("BGMVolume", c.bgm));
        ASSERT_TRUE(mixer.SetFloat("SFXVolume", c.sfx));
        auto groups = mixer.FindMatchingGroups(c.group);
        ASSERT_FALSE(groups.empty());
        source.SetOutputAudioMixerGroup(groups.front());
        // The tolerance is 1% of the expected gain, so the -80 dB case is held as tightly as the
        // loud ones.
        EXPECT_NEAR(Listen().left / reference, c.gain, c.gain * 0.01)
            << c.group << " " << c.master << " " << c.sfx;
    }
    EXPECT_FALSE(mixer.SetFloat("Reverb", 0));
}

TEST_F(MixTest, VolumeAndPitchAreExact) {
    auto& source = Source(Sine(1000));
    source.Play();
    Measured plain = Listen();
    EXPECT_NEAR(plain.crossings, 200, 2);  // 1 kHz over 0.2 s
    source.SetVolume(0.3f);
    // Pitch 2 plays the 1000 Hz tone at 2000 Hz, which crosses zero upwards 400 times in 0.2 s.
    source.SetPitch(2);
    Measured changed = Listen();
    EXPECT_NEAR(changed.left / plain.left, 0.3, 0.003);
    EXPECT_NEAR(changed.crossings, 400, 2);
}

TEST_F(MixTest, PlacedSoundsFadeWithDistanceAndPan) {
    auto& listener = World::Get().CreateObject("camera");
    listener.AddComponent<AudioListener>();
    auto& source = Source(Sine(440), {0, 0, 2});
    source.SetSpatialBlend(1);
    source.SetRolloff(AudioRolloff::Linear);
    source.SetMinDistance(3);
    source.SetMaxDistance(8);
    source.Play();
    // At distance 2 the source is nearer than the minimum of 3, so this is the unfaded level that
    // the later ratios rest on.
    Measured near = Listen();
    EXPECT_NEAR(near.left, near.right, near.left * 0.01) << "straight ahead sounds in both ears";
    // The linear fade gives 1 - (5.5 - 3) / (8 - 3) = 0.5.
    source.GetObject().SetPosition({0, 0, 5.5f});
    EXPECT_NEAR(Listen().left / near.left, 0.5, 0.005) << "halfway between minimum and maximum distance";
    source.GetObject().SetPosition({0, 0, 9});
    EXPECT_LT(Listen().left, near.left * 0.001) << "past the maximum distance";
    // About 2.06 units away, again within the minimum distance, so the difference between the ears
    // comes from direction and not from fading.
    source.GetObject().SetPosition({2, 0, 0.5f});
    Measured right = Listen();
    EXPECT_GT(right.right, right.left * 2) << "a sound to the right is louder on the right";
    // The source stays at x = 2, which is now two units to the listener's left.
    listener.SetPosition({4, 0, 0});
    Measured left = Listen();
    EXPECT_GT(left.left, left.right * 2) << "the listener moved past it";
}

TEST_F(MixTest, WithoutAListenerTheMainCameraHears) {
    auto& camera = World::Get().CreateObject("camera");
    camera.AddComponent<Camera>();
    camera.SetPosition({4, 0, 0});
    auto& source = Source(Sine(440), {2, 0, 0.5f});
    source.SetSpatialBlend(1);
    source.Play();
    Measured heard = Listen();
    EXPECT_GT(heard.left, heard.right * 2) << "the sound is left of the camera";
    camera.SetPosition({0, 0, 0});
    heard = Listen();
    EXPECT_GT(heard.right, heard.left * 2) << "the camera moved past it";
}

TEST_F(MixTest, PlacedStereoFadesWithoutPanningAndOneShotsMixOver) {
    auto& music = Source(Sine(440, 2));
    music.Play();
    Measured flat = Listen();
    music.SetSpatialBlend(1);
    music.GetObject().SetPosition({3, 0, 0});
    Measured placed = Listen();
    EXPECT_NEAR(placed.left, flat.left / 3, flat.left * 0.01) << "logarithmic fade from 1 unit";
    EXPECT_NEAR(placed.right, placed.left, flat.left * 0.01) << "stereo keeps its balance";
    music.Stop();
    EXPECT_LT(Listen().left, 1e-4);
    // Blend 0 takes distance out again, so the level compares with the flat one. The one-shot
    // lasts 0.5 s, longer than the 0.3 s that Listen renders, and so sounds through the whole
    // measurement.
    music.SetSpatialBlend(0);
    music.PlayOneShot(Sine(440, 2, 0.5f), 0.5f);
    EXPECT_NEAR(Listen().left / flat.left, 0.5, 0.01);
    EXPECT_FALSE(music.IsPlaying()) << "one-shots are not the source's own clip";
}

}  // namespace

// The voices start together on the same clip, so their waves line up and their levels add: three
// voices at volume 0.1 measure three times one voice. The clock is advanced before the crowd
// starts, which keeps the first source's start out of the crowd's frame.
TEST_F(MixTest, OneClipStartedByACrowdInOneFrameIsHeardOnlyAFewTimes) {
    auto clip = Sine(440);
    auto& alone = Source(clip);
    alone.SetVolume(0.1f);
    alone.Play();
    double one = Listen().left;
    ASSERT_GT(one, 0.01);
    alone.Stop();
    // Renders on so that the stopped voice has died away before the crowd is measured.
    Audio::Render(Settle);

    // Next frame: thirty sources start the same clip at once, as a crowd does falling to one blast.
    Time::Advance();
    std::vector<AudioSource*> crowd;
    for (int i = 0; i < 30; ++i) {
        crowd.push_back(&Source(clip));
        crowd.back()->SetVolume(0.1f);
        crowd.back()->Play();
    }
    double many = Listen().left;
    EXPECT_NEAR(many / one, 3.0, 0.3) << "three of the thirty are heard";
    for (auto* source : crowd) EXPECT_TRUE(source->IsPlaying()) << "the rest still play, silently";
}
