/*
 * Checks that a pool reuses idle items, keeps no more of them than its limit and copes with scene
 * objects that die in its care. The first test counts hook calls on plain items. The second runs a
 * real world, where destruction takes effect once a frame has run, so it calls Frame() before
 * checking what is alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Pool.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

struct Counted {
    int id = 0;
};

/// A pool of plain items that records what its hooks saw.
struct Recorder {
    int made = 0;
    int taken = 0;
    int released = 0;
    std::vector<int> destroyed;
    // The hooks hold a pointer to this recorder, so it has to outlive the pool. Items are numbered
    // from 1 in the order they are made.
    PoolSettings<std::shared_ptr<Counted>> Settings(int start, int maxIdle) {
        PoolSettings<std::shared_ptr<Counted>> s;
        s.create = [this] { return std::make_shared<Counted>(Counted{++made}); };
        s.onTake = [this](auto&) { ++taken; };
        s.onRelease = [this](auto&) { ++released; };
        s.onDestroy = [this](auto& item) { destroyed.push_back(item->id); };
        s.startCapacity = start;
        s.maxIdle = maxIdle;
        return s;
    }
};

struct PoolTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }
};

}  // namespace

TEST(ObjectPoolTest, ReusesIdleItemsAndDestroysThoseBeyondTheIdleLimit) {
    Recorder r;
    ObjectPool<std::shared_ptr<Counted>> pool(r.Settings(5, 2));
    EXPECT_EQ(r.made, 0) << "the start capacity only reserves room";

    std::vector<std::shared_ptr<Counted>> out;
    out.reserve(4);
    for (int i = 0; i < 4; ++i) out.push_back(pool.Take());
    EXPECT_EQ(r.made, 4) << "no limit on items in use";
    EXPECT_EQ(pool.ActiveCount(), 4);

    for (auto& item : out) pool.Release(item);
    EXPECT_EQ(r.released, 4);
    EXPECT_EQ(pool.IdleCount(), 2);
    // Items 1 and 2 fill the two idle places; 3 and 4 find none and are destroyed, though their
    // release hook still runs.
    EXPECT_EQ(r.destroyed, (std::vector<int>{3, 4}));

    auto again = pool.Take();
    EXPECT_EQ(again->id, 2) << "the last item given back is reused first";
    EXPECT_EQ(r.made, 4);
    EXPECT_EQ(r.taken, 5);
    EXPECT_EQ(pool.CountAll(), 2);

    pool.Clear();
    // Only the idle item 1 is destroyed; item 2 is still out and stays in the count.
    EXPECT_EQ(r.destroyed, (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(PoolTest, SceneObjectsAreActivatedParkedAndForgottenWhenDestroyed) {
    auto& world = World::Get();
    auto& home = world.CreateObject("home");
    auto& elsewhere = world.CreateObject("elsewhere");
    int made = 0;
    ObjectPool<Ref<Object>> pool(ScenePoolSettings<Object>(
        [&] {
            ++made;
            auto& object = world.CreateObject("item", &home);
            object.SetActive(false);
            return &object;
        },
        home, 1, 1));

    Ref<Object> first = pool.Take();
    EXPECT_TRUE(first->ActiveSelf());
    first->SetParent(&elsewhere);
    pool.Release(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), &home);

    Ref<Object> second = pool.Take();
    EXPECT_EQ(second, first);
    Ref<Object> third = pool.Take();
    pool.Release(second);
    pool.Release(third);  // beyond the idle limit: destroyed at the end of the frame
    world.Frame();
    EXPECT_FALSE(third.IsAlive());
    EXPECT_TRUE(second.IsAlive());

    Destroy(*second);  // e.g. its scene went away
    world.Frame();
    // The only idle object, second, is dead, so the pool makes its third: first and second are one
    // object, third was another.
    Ref<Object> fresh = pool.Take();
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_EQ(made, 3) << "a dead idle item is not handed out";

    Ref<Object> other = pool.Take();
    Destroy(*fresh);  // dies while in use
    world.Frame();
    pool.Release(fresh);
    pool.Release(other);
    world.Frame();
    EXPECT_TRUE(other.IsAlive()) << "the dead one took no idle place";
    // The one left is other, parked idle; fresh is counted neither as idle nor as in use.
    EXPECT_EQ(pool.CountAll(), 1);
}
