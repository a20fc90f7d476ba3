#pragma once
// Driving the world while replies come in over loopback: each logic frame waits a moment for
// network activity first, so that a test neither spins nor sleeps longer than the exchange takes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

/// A base for fixtures whose tests wait on replies.
struct NetworkFrames {
    /// A bound on waiting, far above any real exchange.
    static constexpr int MaxFrames = 3000;
    /// Milliseconds each frame waits for the network before it runs.
    static constexpr int WaitMilliseconds = 10;

    /// Runs frames until `done` holds or the bound is reached; whether it holds.
    static bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < MaxFrames && !done(); ++frame) {
            Engine::WebRequests::WaitForActivity(WaitMilliseconds);
            Engine::World::Get().Frame();
        }
        return done();
    }

    /// Runs frames until the task has finished (a failure of the test when it does not) and gives
    /// its result.
    template <class T>
    static T Await(Engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.await_resume();
    }
    static void Await(Engine::Task<void> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
    }
};
