/*
 * Checks the playback clock of an AudioSource when sound is opened in silent mode. The fixture
 * opens that mode over a fresh world, and Frames steps the world, which is what moves a source's
 * time on, by 1/60 s a frame. One source is then taken through awake, natural end, looping at
 * double pitch, pause and disabling.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

// Without a sound card the game plays on: sources keep their state and their clock.
struct SilentTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        Audio::OpenSilent();
    }
    void TearDown() override {
        World::Shutdown();
        Audio::Close();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Get().Frame();
    }
};

// 11025 samples at 22050 Hz are 0.5 s, or 30 world frames.
std::shared_ptr<AudioClip> HalfSecond() {
    return AudioClip::FromSamples(std::vector<int16_t>(11025), 1, 22050, "blip");
}

TEST_F(SilentTest, ClipsPlayOutInRealTime) {
    auto& object = World::Get().CreateObject("speaker");
    // The object is inactive while the component is added, so that the clip is already set when
    // activation wakes the source and starts it.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(HalfSecond());
    object.SetActive(true);
    EXPECT_FALSE(Audio::HasDevice());
    EXPECT_TRUE(source.IsPlaying()) << "plays on awake";
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 29 / 60.f, 1e-4);
    Frames(1);
    EXPECT_FALSE(source.IsPlaying()) << "half a second is 30 frames";

    // At pitch 2, 20 frames cover 40/60 s of the clip. That is past its end at 0.5 s, so the loop
    // leaves the clock at about 0.167 s.
    source.SetPitch(2);
    source.SetLoop(true);
    source.Play();
    Frames(20);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 40 / 60.f - 0.5f, 1e-4) << "a loop wraps";
    source.Pause();
    Frames(5);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_NEAR(source.Time(), 40 / 60.f - 0.5f, 1e-4) << "the clock stood still while paused";
    source.PlayOneShot(HalfSecond());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "disabling stops";
}

}  // namespace
