/*
 * Checks when coroutine tasks run, when they end and where their exceptions go, by stepping World
 * one Frame at a time. A task is handed to Tasks::Adopt, given to a component through Run, or
 * simply called and dropped. World, Time and Log are reached through static calls, so the fixture
 * rebuilds the scene around each test, and a test that listens to the log removes its listener
 * again.
 */
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

using namespace Engine;

namespace {

struct TaskTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }
};

// value is copied into the coroutine, but steps stays a reference, so the caller's counter must
// outlive the task.
Task<int> Twice(int value, int& steps) {
    ++steps;
    co_await NextFrame();
    ++steps;
    co_return value * 2;
}

Task<void> Outer(int& result, int& steps) {
    result = co_await Twice(21, steps);
    result += co_await Twice(1, steps);
}

TEST_F(TaskTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    int result = 0, steps = 0;
    Tasks::Adopt(Outer(result, steps));
    EXPECT_EQ(steps, 1) << "runs synchronously up to its first wait";
    // The first Twice resumes, raises steps to 2 and returns 42; Outer goes straight on into the
    // second Twice, which raises steps to 3 before it waits.
    World::Get().Frame();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(result, 42);
    World::Get().Frame();
    EXPECT_EQ(result, 44);
    EXPECT_EQ(Tasks::WaitingCount(), 0u);
}

struct Owner : Component {
    int ticks = 0;
    // Has no end of its own and writes to ticks after each wait, so it must not be resumed once
    // its component is gone.
    Task<void> Count() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

TEST_F(TaskTest, OwnedTaskEndsQuietlyWithItsComponent) {
    std::vector<LogEntry> lines;
    int id = Log::AddListener([&](const LogEntry& e) { lines.push_back(e); });
    auto& object = World::Get().CreateObject("owner");
    auto& owner = object.AddComponent<Owner>();
    owner.Run(owner.Count());
    World::Get().Frame();
    World::Get().Frame();
    // Read before Destroy, because owner refers into the object.
    EXPECT_EQ(owner.ticks, 2);
    Destroy(object);
    World::Get().Frame();
    World::Get().Frame();
    Log::RemoveListener(id);
    EXPECT_EQ(Tasks::WaitingCount(), 0u);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front().message;
}

TEST_F(TaskTest, AnOwnerlessTaskOutlivesTheScene) {
    auto& owner = World::Get().CreateObject("owner").AddComponent<Owner>();
    int ticks = 0;
    auto upload = [](int& counter) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++counter;
        }
    };
    owner.Run(owner.Count());
    Tasks::Adopt(upload(ticks));
    World::Get().LoadScene("Next");
    // upload waits three times, so four frames leave one to spare.
    for (int i = 0; i < 4; ++i) World::Get().Frame();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Tasks::WaitingCount(), 0u) << "the owned one ended with the old scene";
}

Task<void> Fails() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
}

TEST_F(TaskTest, ExceptionFromUnawaitedTaskReachesLog) {
    std::vector<std::string> lines;
    int id = Log::AddListener([&](const LogEntry& e) {
        if (e.level == LogLevel::Exception) lines.push_back(e.message);
    });
    { auto dropped = Fails(); }  // fire and forget
    // The Task object was destroyed at the end of its block while the coroutine was still waiting;
    // this frame must resume it all the same and bring it to the throw.
    World::Get().Frame();
    Log::RemoveListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "task failed");
}

TEST_F(TaskTest, ExceptionFromATaskNamesItsOwner) {
    auto afterWait = []() -> Task<void> {
        co_await NextFrame();
        throw std::runtime_error("task failed");
    };
    auto inCondition = []() -> Task<void> {
        // The return type is spelled out because a body that only throws would be deduced as void,
        // which is no condition.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("condition failed"); });
    };
    auto nested = [afterWait]() -> Task<void> { co_await afterWait(); };
    struct Case {
        const char* what;
        std::function<Task<void>()> make;
        bool owned;
        const char* message;
    } cases[] = {
        {"owned, after a wait", afterWait, true, "task failed"},
        {"owned, inside an awaited task", nested, true, "task failed"},
        {"owned, in a wait condition", inCondition, true, "condition failed"},
        {"ownerless", afterWait, false, "task failed"},
        {"ownerless, in a wait condition", inCondition, false, "condition failed"},
    };
    for (const Case& c : cases) {
        std::vector<LogEntry> lines;
        int id = Log::AddListener([&](const LogEntry& e) { lines.push_back(e); });
        auto& object = World::Get().CreateObject("Brazier");
        auto& owner = object.AddComponent<Owner>();
        if (c.owned)
            owner.Run(c.make());
        else
            Tasks::Adopt(c.make());
        World::Get().Frame();
        World::Get().Frame();
        // Removed before the ASSERT below, which returns from the test on failure and would leave
        // a listener holding a dangling reference to lines.
        Log::RemoveListener(id);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].level, LogLevel::Exception) << c.what;
        EXPECT_EQ(lines[0].message, c.message) << c.what;
        EXPECT_EQ(lines[0].context, c.owned ? "Brazier" : "") << c.what;
        Destroy(object);
    }
}

TEST_F(TaskTest, WaitSecondsFollowsScaledTimeAndStandsStillAtZeroScale) {
    bool done = false;
    auto waiter = [](bool& flag) -> Task<void> {
        co_await WaitSeconds(0.5f);
        flag = true;
    };
    Tasks::Adopt(waiter(done));
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) World::Get().Frame();
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    // Half a second is 30 frames at 60 a second: 29 fall just short, and 31 leave one frame for
    // rounding.
    for (int i = 0; i < 29; ++i) World::Get().Frame();
    EXPECT_FALSE(done);
    for (int i = 0; i < 2; ++i) World::Get().Frame();
    EXPECT_TRUE(done);
}

}  // namespace
