/*
 * Follows the host from real time to logic frames: FramePacer is tested alone, then App drives the
 * World by a clock the test controls. Further tests cover event hooks and quitting, opening a
 * window without a display, and desktop services. App, World, the event hooks and the log
 * listeners are shared by the process, so the fixture resets the world and clock around each loop
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/App.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Log.h"
#include "engine/host/PlatformEvents.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

constexpr int64_t Second = FramePacer::NanosecondsPerSecond;

TEST(FramePacer, RunsSixtyFramesASecondAndCatchesUpAtMostFive) {
    struct Case {
        const char* what;
        std::vector<int64_t> passes;  ///< Real time of each pass of the loop.
        int frames;                   ///< Logic frames over all passes.
        int mostInOnePass;
    };
    // Taking differences of cumulative times keeps rounding from piling up: at 60 Hz the passes
    // are 16666666 or 16666667 ns, and sixty of them add up to exactly one second.
    auto steady = [](int rate, int count) {
        // Cumulative times rounded once, as a real clock reads them.
        std::vector<int64_t> passes;
        passes.reserve(count);
        for (int i = 0; i < count; ++i) passes.push_back((i + 1) * Second / rate - i * Second / rate);
        return passes;
    };
    // Ten normal passes, one stalled second capped at 5 frames, and ten more normal passes give
    // the expected 25.
    std::vector<int64_t> stall = steady(60, 10);
    stall.push_back(Second);
    for (int64_t pass : steady(60, 10)) stall.push_back(pass);
    // The 50 ms hitch is exactly 3 frames, below the cap, so none are lost. In the jitter case the
    // first pass is 0.9 ms short of a frame; a pacer that waited for the full time would run
    // nothing on it.
    const Case cases[] = {
        {"60 Hz display for 2 s", steady(60, 120), 120, 1},
        {"144 Hz display for 1 s", steady(144, 144), 60, 1},
        {"30 Hz display for 1 s", steady(30, 30), 60, 2},
        {"a one-second stall drops all but 5 frames", stall, 25, 5},
        {"a 50 ms hitch is caught up", {Second / 20}, 3, 3},
        {"a clock that steps back runs nothing", {-Second}, 0, 0},
        {"a jittery 60 Hz clock still gives one frame a pass",
         {Second / 60 - 900'000, Second / 60 + 900'000, Second / 60 - 900'000, Second / 60 + 900'000},
         4,
         1},
    };
    for (const Case& c : cases) {
        // Each case gets a new pacer, since leftover time would otherwise carry into the next.
        FramePacer pacer;
        int frames = 0, most = 0;
        for (int64_t pass : c.passes) {
            int due = pacer.Advance(pass);
            frames += due;
            most = std::max(most, due);
        }
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_EQ(most, c.mostInOnePass) << c.what;
    }
    FramePacer pacer;
    // 25 ms is one and a half frames: one runs and half is left, which Alpha reports as 0.5. Each
    // further 1/240 s adds a quarter, so the second of them completes a frame.
    EXPECT_EQ(pacer.Advance(Second / 40), 1);
    EXPECT_NEAR(pacer.Alpha(), 0.5f, 1e-6);
    EXPECT_EQ(pacer.Advance(Second / 240), 0) << "three quarters of a frame is not yet due";
    EXPECT_EQ(pacer.Advance(Second / 240), 1);
}

struct AppLoop : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        // The lambda captures the fixture, so TearDown must take the clock away before the fixture
        // is destroyed.
        App::Get().SetClock([this] { return now; });
        App::Get().SetFixedClock(false);
    }
    void TearDown() override {
        App::Get().SetClock(nullptr);
        World::Shutdown();
    }
    int64_t now = 0;
};

TEST_F(AppLoop, LoopRunsLogicFramesByTheInjectedClock) {
    App& app = App::Get();
    app.RunOnce();  // The first pass only starts the clock.
    uint64_t start = World::Get().FrameNumber();
    for (int i = 1; i <= 90; ++i) {  // 90 Hz for 1 s.
        // Computed from i instead of adding steps, so that rounding does not build up over the 90
        // passes.
        now = i * Second / 90;
        app.RunOnce();
    }
    EXPECT_EQ(World::Get().FrameNumber() - start, 60u);
    now += 3 * Second;
    // Three seconds would be 180 frames. Only the cap runs, and the next half-frame pass returning
    // 0 shows that the backlog was dropped, not kept for later.
    EXPECT_EQ(app.RunOnce(), FramePacer::MaxCatchUpFrames);
    now += Second / 120;
    EXPECT_EQ(app.RunOnce(), 0);
    EXPECT_NEAR(app.InterpolationAlpha(), 0.5f, 1e-3);

    app.SetFixedClock(true);
    now += 10 * Second;
    EXPECT_EQ(app.RunOnce(), 1) << "a fixed clock runs one frame a pass";
    uint64_t before = World::Get().FrameNumber();
    app.Step(false);
    EXPECT_EQ(World::Get().FrameNumber(), before + 1);
}

TEST_F(AppLoop, EventsReachHooksInOrderAndQuitEndsTheLoop) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    std::vector<std::string> seen;
    // Declared before the first hook because that hook captures it by reference. Its value is read
    // only during event 1, after the second hook has been added.
    int second = 0;
    auto push = [](int code) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        event.user.code = code;
        SDL_PushEvent(&event);
    };
    int first = Platform::AddEventHook([&](const SDL_Event& e) {
        // SDL can put events of its own in the queue, so the hooks look only at user events.
        if (e.type != SDL_USEREVENT) return;
        seen.push_back("a" + std::to_string(e.user.code));
        // Removing the next hook during an event takes effect at once; a hook added now
        // sees only later events.
        if (e.user.code == 1) {
            Platform::RemoveEventHook(second);
            Platform::AddEventHook([&](const SDL_Event& e) {
                if (e.type == SDL_USEREVENT) seen.push_back("c" + std::to_string(e.user.code));
            });
        }
    });
    second = Platform::AddEventHook([&](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) seen.push_back("b" + std::to_string(e.user.code));
    });
    push(0);
    push(1);
    push(2);
    App::Get().SetFixedClock(true);
    App::Get().RunOnce();
    // Event 0 reaches a and b. During event 1, a removes b before its turn and adds c, which must
    // wait, so c first sees event 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b0", "a1", "a2", "c2"}));
    Platform::RemoveEventHook(first);
    EXPECT_FALSE(App::Get().QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(App::Get().Run(), 0);
    EXPECT_TRUE(App::Get().QuitRequested());
}

TEST(AppWindow, WithoutADisplayOpenFailsWithOneMessage) {
    struct Case {
        const char* driver;  ///< SDL_VIDEODRIVER, or null for none.
        const char* message;
    } cases[] = {
        {"no-such-display", "No display available: "},
        {nullptr, "No display available: start the game on a desktop"},
    };
    for (const Case& c : cases) {
        c.driver ? setenv("SDL_VIDEODRIVER", c.driver, 1) : unsetenv("SDL_VIDEODRIVER");
        // With both variables gone, SDL cannot find an X11 or Wayland desktop through the
        // environment, even when the test runs on one.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::vector<LogEntry> lines;
        int listener = Log::AddListener([&](const LogEntry& entry) { lines.push_back(entry); });
        bool opened = App::Get().Open({});
        // The listener refers to the local list, so it has to go before the list leaves scope,
        // including on the skip path.
        Log::RemoveListener(listener);
        if (opened) {
            App::Get().Close();
            GTEST_SKIP() << "this machine draws without a desktop";
        }
        EXPECT_FALSE(App::Get().IsOpen());
        // An assertion that stops the test, because the lines below index the first entry.
        ASSERT_EQ(lines.size(), 1u) << (c.driver ? c.driver : "no driver");
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].message.rfind(c.message, 0), 0u) << lines[0].message;
    }
}

}  // namespace

namespace {

TEST(Desktop, ClipboardAndLinksWorkWithoutAWindowSystem) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // The check mark takes several bytes in UTF-8, so the round trip covers more than ASCII.
    Clipboard::SetText("seed 1234 ✓");
    EXPECT_EQ(Clipboard::Text(), "seed 1234 ✓");
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    App::OpenUrl("https://example.org/community");
    Log::RemoveListener(listener);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("https://example.org/community"), std::string::npos);
}

}  // namespace
