/*
 * Checks the global pause state, the component that passes its events on, and a timed toggler
 * whose countdown stops while paused. The pause manager's state and subscribers are static, so the
 * fixture resets them before and after each test. The timing test counts frames itself and
 * compares respawns with frame numbers.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "foundation/core/PauseToggler.h"

using namespace Core;
using Engine::World;

namespace {

struct PauseTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        PauseManager::ResetPause();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override {
        // The subscribers added by Listen hold this fixture, so they have to be dropped before it
        // is destroyed.
        PauseManager::ResetPause();
        World::Shutdown();
    }
    std::vector<std::string> heard;
    void Listen(const char* tag) {
        PauseManager::OnPause.Add([this, tag] { heard.push_back(std::string(tag) + " pause"); });
        PauseManager::OnUnpause.Add([this, tag] { heard.push_back(std::string(tag) + " unpause"); });
    }
};

}  // namespace

TEST_F(PauseTest, SetPauseAlwaysRaisesAndResetDropsSubscribersSilently) {
    Listen("a");
    PauseManager::SetPause(false);
    EXPECT_FALSE(PauseManager::Pause);
    PauseManager::SetPause(true);
    PauseManager::SetPause(true);
    EXPECT_TRUE(PauseManager::Pause);
    EXPECT_EQ(heard, (std::vector<std::string>{"a unpause", "a pause", "a pause"}));

    heard.clear();
    PauseManager::ResetPause();
    EXPECT_FALSE(PauseManager::Pause);
    EXPECT_TRUE(heard.empty()) << "a reset raises nothing";
    Listen("b");
    PauseManager::SetPause(true);
    EXPECT_EQ(heard, std::vector<std::string>{"b pause"}) << "only subscribers added after the reset";
}

TEST_F(PauseTest, ToggleRaisesItsActionsOnlyWhileEnabled) {
    auto& toggler = World::Get().CreateObject("menu").AddComponent<PauseToggler>();
    int pauses = 0, unpauses = 0;
    toggler.PauseEvent().Add([&] { ++pauses; });
    toggler.UnpauseEvent().Add([&] { ++unpauses; });

    PauseManager::SetPause(true);
    PauseManager::SetPause(false);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(unpauses, 1);

    toggler.SetEnabled(false);
    PauseManager::SetPause(true);
    EXPECT_EQ(pauses, 1) << "a disabled toggler raises nothing";
    // Enabling twice with a disable between them would leave two subscriptions if disabling did
    // not remove the first. The next pause would then raise the count from 1 to 3 instead of 2.
    toggler.SetEnabled(true);
    toggler.SetEnabled(false);
    toggler.SetEnabled(true);
    PauseManager::SetPause(true);
    EXPECT_EQ(pauses, 2) << "subscribed again, once per enabling";

    PauseManager::ResetPause();
    PauseManager::SetPause(true);
    EXPECT_EQ(pauses, 2) << "a reset also drops an enabled toggler";
}

TEST_F(PauseTest, TimedTogglerCountsOnlyUnpausedHiddenTime) {
    auto& toggler = World::Get().CreateObject("chest").AddComponent<TimedToggler>();
    toggler.SetTimers(0.5f, 0.25f);
    std::vector<uint64_t> respawns;
    int frame = 0;
    toggler.RespawnEvent().Add([&] { respawns.push_back(frame); });
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted up before the frame runs, so the respawn listener records the number of the
            // frame it is called in.
            ++frame;
            World::Get().Frame();
        }
    };

    run(10);
    PauseManager::SetPause(true);
    run(100);
    EXPECT_TRUE(respawns.empty()) << "paused frames do not count";
    PauseManager::SetPause(false);
    run(40);
    // 0.5 s is 30 frames; the respawn comes on the frame after the countdown went below zero.
    ASSERT_EQ(respawns.size(), 1u);
    // Frames 11 to 110 are paused, so the 30 counted frames are 1 to 10 and 111 to 130. The
    // respawn follows on frame 131, or on 132 if rounding leaves a little time over.
    EXPECT_GE(respawns[0], 100u + 31u);
    EXPECT_LE(respawns[0], 100u + 32u);
    EXPECT_TRUE(toggler.IsSpawned());
    // 60 frames are a full second, longer than either timer, so a running countdown would show.
    run(60);
    EXPECT_EQ(respawns.size(), 1u) << "the countdown stands still while shown";

    toggler.Hide();
    EXPECT_FLOAT_EQ(toggler.Timer(), 0.25f);
    int hidAt = frame;
    run(30);
    ASSERT_EQ(respawns.size(), 2u);
    // 0.25 s is 15 frames, with the same one or two frames on top.
    EXPECT_GE(respawns[1], uint64_t(hidAt + 16));
    EXPECT_LE(respawns[1], uint64_t(hidAt + 17));
}
