/*
 * Checks that stopping and slowing time both bring the time scale back to 1. The effects change
 * the global scale as soon as they are called and then move on only as the world runs frames, so
 * the tests step frames in bounded loops and watch the scale. World and time are reset first
 * because the scale is shared by everything.
 */
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/effects/TimeEffects.h"

using namespace Effects;
using Engine::Time;
using Engine::World;

struct TimeEffectsTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        Time::Reset();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }
};

TEST_F(TimeEffectsTest, StopFreezesForRealTimeAndASecondStopDoesNothing) {
    // The duration is in milliseconds: 100 are a tenth of a second, or six frames at sixty a
    // second.
    auto first = TimeEffects::Stop(100);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(TimeEffects::Waiting());
    auto second = TimeEffects::Stop(1000);
    EXPECT_TRUE(second.IsDone()) << "returns at once while the first waits";

    int frames = 0;
    while (!first.IsDone() && frames < 100) {
        World::Get().Frame();
        ++frames;
    }
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(TimeEffects::Waiting());
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 8) << "a tenth of a second of frames, untouched by the frozen scale";
}

TEST_F(TimeEffectsTest, SlowdownEasesBackToFullSpeed) {
    TimeEffects::Slowdown();
    EXPECT_LT(Time::TimeScale(), 0.05f);
    float last = 0;
    int frames = 0;
    while (Time::TimeScale() < 1 && frames < 2000) {
        World::Get().Frame();
        // The scale may stay level from one frame to the next but must never drop.
        EXPECT_GE(Time::TimeScale(), last);
        last = Time::TimeScale();
        ++frames;
    }
    EXPECT_EQ(Time::TimeScale(), 1);
    // At full speed half a second would take 30 frames.
    EXPECT_GT(frames, 30) << "half a second of scaled time passes slowly";
}
