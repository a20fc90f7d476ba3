/*
 * Pins down when a World runs the hooks of its components: waking, starting, the phases of a
 * frame, deactivation, destruction and scene loads. Most tests build a few objects whose
 * components write to a shared journal, run one or more frames and compare the journal with the
 * expected order. World is reached through a global accessor, so the fixture shuts it down around
 * each test and loads a scene named "Test". Later tests cover the event lists and the cached
 * transforms of parents and children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/host/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

using namespace Engine;

namespace {

// Shared by the components and the tests. The fixture empties it, and tests clear it again to drop
// the lines from their own setup.
std::vector<std::string> journal;

/// Writes every lifetime hook it sees to the journal.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "") : _tag(std::move(tag)) {}
    // The object's name followed by the tag, so two recorders on one object can be told apart.
    std::string Name() const { return GetObject().Name() + _tag; }
    int updates = 0;

protected:
    void Awake() override { journal.push_back("awake " + Name()); }
    void OnEnable() override { journal.push_back("enable " + Name()); }
    void Start() override { journal.push_back("start " + Name()); }
    // Counted and not written down, which keeps the journal to lifetime hooks however many frames
    // a test runs.
    void Update() override { ++updates; }
    void OnDisable() override { journal.push_back("disable " + Name()); }
    void OnDestroy() override { journal.push_back("destroy " + Name()); }

private:
    std::string _tag;
};

// Fails in each update, to show what one faulty component does to the rest of the frame.
class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

// Overrides no hook; used as a component that should cost nothing and as a type that a cast must
// not match.
class Quiet : public Component {};

struct SceneTest : ::testing::Test {
    void SetUp() override {
        journal.clear();
        // Starts from a new world even if something before this test left one behind.
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }
};

// Within a batch, waking is put off until EndBatch, so an Awake can already find the whole tree.
// Each object is then woken and enabled before its children, and Start waits for the next frame.
TEST_F(SceneTest, BatchWakesParentsBeforeChildrenAfterAllAreBuilt) {
    auto& world = World::Get();
    world.BeginBatch();
    auto& parent = world.CreateObject("parent");
    parent.AddComponent<Recorder>();
    auto& child = world.CreateObject("child", &parent);
    child.AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the batch is open";
    world.EndBatch();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"awake parent", "enable parent", "awake child", "enable child"}));
    journal.clear();
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"start parent", "start child"}));
}

TEST_F(SceneTest, DestructionTakesEffectAtEndOfFrameChildrenIncluded) {
    auto& world = World::Get();
    auto& parent = world.CreateObject("parent");
    auto& recorder = parent.AddComponent<Recorder>();
    auto& child = world.CreateObject("child", &parent);
    child.AddComponent<Recorder>();
    Ref<Object> childRef(child);
    Ref<Recorder> ref(recorder);
    // Lets the start hooks run first, so that the cleared journal holds only what the destruction
    // causes.
    world.Frame();
    journal.clear();
    Destroy(parent);
    EXPECT_TRUE(ref.IsAlive()) << "still there until the frame ends";
    world.Frame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(childRef.IsAlive());
    // Using a reference to something destroyed throws instead of touching freed memory; IsAlive is
    // the check that doesn't throw.
    EXPECT_THROW(ref->updates++, MissingReference);
    // Disable comes before destroy for each component.
    auto pos = [](const std::string& line) {
        // A line's place in the journal. One that isn't there gives the journal's length.
        return std::find(journal.begin(), journal.end(), line) - journal.begin();
    };
    EXPECT_LT(pos("disable parent"), pos("destroy parent"));
    EXPECT_LT(pos("disable child"), pos("destroy child"));

    // A component alone goes the same way, at the end of the frame; its object stays.
    auto& keeper = world.CreateObject("keeper");
    auto& alone = keeper.AddComponent<Recorder>();
    world.Frame();
    journal.clear();
    Destroy(alone);
    EXPECT_TRUE(journal.empty());
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"disable keeper", "destroy keeper"}));
    EXPECT_EQ(keeper.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(keeper.IsDestroyed());
}

TEST_F(SceneTest, DeactivationDisablesAndReactivationEnablesAgain) {
    auto& world = World::Get();
    auto& object = world.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>();
    world.Frame();
    object.SetActive(false);
    // Read after the deactivation, so the comparison covers exactly the frame run while inactive.
    int before = recorder.updates;
    world.Frame();
    EXPECT_EQ(recorder.updates, before);
    object.SetActive(true);
    world.Frame();
    EXPECT_EQ(recorder.updates, before + 1);
    // Enabling happens on each activation, while Start happens once in a component's life.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enable a"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start a"), 1);
}

TEST_F(SceneTest, ExceptionInUpdateIsLoggedWithObjectNameAndFrameGoesOn) {
    std::vector<LogEntry> lines;
    int id = Log::AddListener([&](const LogEntry& e) { lines.push_back(e); });
    auto& world = World::Get();
    // Made before the good object, whose update count then shows that the frame went on past the
    // exception.
    world.CreateObject("bad").AddComponent<Thrower>();
    auto& good = world.CreateObject("good").AddComponent<Recorder>();
    world.Frame();
    // The listener writes to a local vector, so it is removed before the first ASSERT, which could
    // leave the function early.
    Log::RemoveListener(id);
    EXPECT_EQ(good.updates, 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].level, LogLevel::Exception);
    EXPECT_NE(lines[0].context.find("bad"), std::string::npos);
    EXPECT_NE(lines[0].message.find("boom"), std::string::npos);
}

TEST_F(SceneTest, PersistentObjectsSurviveSceneLoads) {
    auto& world = World::Get();
    auto& keep = world.CreateObject("keep");
    auto& drop = world.CreateObject("drop");
    world.DontDestroyOnLoad(keep);
    Ref<Object> keepRef(keep), dropRef(drop);
    // Only asks for the load; the scene changes during the frame below, which is when "drop" goes.
    world.LoadScene("Other");
    world.Frame();
    EXPECT_TRUE(keepRef.IsAlive());
    EXPECT_FALSE(dropRef.IsAlive());
    EXPECT_TRUE(world.IsSceneLoaded("Other"));
    EXPECT_FALSE(world.IsSceneLoaded("Test"));
}

TEST_F(SceneTest, FindWalksPathsAndRefCastsByType) {
    auto& world = World::Get();
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b", &a);
    auto& c = world.CreateObject("c", &b);
    auto& rec = c.AddComponent<Recorder>();
    // The path starts below the object it is called on, so "a" isn't part of it. A missing name
    // gives null.
    EXPECT_EQ(a.Find("b/c"), &c);
    EXPECT_EQ(a.Find("b/missing"), nullptr);
    Ref<Component> base(rec);
    EXPECT_TRUE(base.As<Recorder>().IsAlive());
    // Casting to a type the component doesn't have gives a dead reference and throws nothing.
    EXPECT_FALSE(base.As<Quiet>().IsAlive());
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), &rec);
}

TEST_F(SceneTest, ChildTransformFollowsParent) {
    auto& world = World::Get();
    auto& parent = world.CreateObject("p");
    auto& child = world.CreateObject("c", &parent);
    child.SetLocalPosition({1, 0, 0});
    parent.SetPosition({5, 5, 0});
    // The child's offset (1,0,0) turned by 90 degrees becomes (0,1,0); added to the parent's
    // (5,5,0) this gives (5,6,0).
    parent.SetRotationZ(90);
    glm::vec3 p = child.Position();
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, 6, 1e-5);
    // By default the child keeps its place in the world, so its local position has to change.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().y, 6, 1e-5) << "world position stays when reparented";
}

/// Writes every per-frame hook to the journal as "<hook> <object>".
class Stepper : public Component {
protected:
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal.push_back(std::string(hook) + " " + GetObject().Name()); }
};

// Fixes the whole order of a frame in one journal. Work that a task asks for in the middle, a
// destruction and a scene load, waits until the late updates are done and comes before the
// end-of-frame hooks.
TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    auto& world = World::Get();
    auto& phases = world.Phases();
    auto note = [](const char* line) { return [line] { journal.push_back(line); }; };
    phases.input.push_back(note("input"));
    phases.physics.push_back([](float) { journal.push_back("physics"); });
    phases.animate.push_back([](float) { journal.push_back("animate"); });
    phases.endOfFrame.push_back(note("end"));
    world.SetSceneLoader([](Scene&, const std::string& name) { journal.push_back("load " + name); });
    auto& keeper = world.CreateObject("k");
    keeper.AddComponent<Stepper>();
    // Without this the scene load would destroy the keeper as well and add a line to the journal.
    world.DontDestroyOnLoad(keeper);
    // The object is a parameter, not a capture: parameters are kept in the coroutine's own frame,
    // while captures stay in the lambda object and would be lost if that went first.
    auto task = [](Object& doomed) -> Task<void> {
        // The task is adopted before the frame, so it resumes within that same frame, after the
        // updates and before the animation.
        co_await NextFrame();
        journal.push_back("task");
        Destroy(doomed);
        World::Get().LoadScene("Next");
    };
    auto& doomed = world.CreateObject("d");
    doomed.AddComponent<Stepper>();
    journal.clear();
    Tasks::Adopt(task(doomed));
    world.Frame();
    // "late d" is still there although the task has already destroyed d: the object takes part in
    // the frame to its end.
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "start k", "start d", "fixed k", "fixed d",
                                                 "physics", "update k", "update d", "task", "animate",
                                                 "late k", "late d", "destroy d", "load Next", "end"}));
}

TEST_F(SceneTest, AnInputHookMayAddAnotherWhileTheyRun) {
    auto& phases = World::Get().Phases();
    int added = 0;
    // Enough hooks that the list must grow when one more joins.
    for (int i = 0; i < 3; ++i) phases.input.push_back([] {});
    phases.input.push_back([&phases, &added] {
        // Adds hooks on the first frame only; the counter then shows that this hook itself ran
        // once in each of the two frames. The 16 new hooks run in both, which gives 32 lines.
        if (added++ == 0)
            for (int i = 0; i < 16; ++i) phases.input.push_back([] { journal.push_back("late hook"); });
    });
    journal.clear();
    World::Get().Frame();
    World::Get().Frame();
    EXPECT_EQ(added, 2);
    EXPECT_EQ(journal.size(), 32u) << "the new hooks run from the frame that added them";
}

// The scale changes how many steps run, not how long a step is. A frame lasts 1/60 s, so scale 2
// gives 2 steps a frame and 0.5 gives one every other frame. Above 8 the scale is held at 8, so 20
// gives 60 × 8 = 480 steps, and negative or NaN scales count as 0.
TEST_F(SceneTest, PhysicsStepsFollowScaledTime) {
    const float nan = std::nanf("");
    struct Case {
        float scale;
        int steps;  ///< Physics steps in 60 frames.
    } cases[] = {{0, 0}, {0.5f, 30}, {1, 60}, {2, 120}, {3, 180}, {8, 480}, {20, 480}, {-1, 0}, {nan, 0}};
    for (const Case& c : cases) {
        // A new world for each case, since steps and both clocks are expected to count from zero.
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        int steps = 0;
        World::Get().Phases().physics.push_back([&](float dt) {
            EXPECT_EQ(dt, Time::FixedDeltaTime);
            ++steps;
        });
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < 60; ++i) World::Get().Frame();
        EXPECT_EQ(steps, c.steps) << "time scale " << c.scale;
        // The clock follows the limited scale too: at 20 it shows 480 / 60 = 8 seconds, not 20.
        EXPECT_NEAR(Time::Now(), steps / 60.0, 1e-4) << "scaled time and physics agree at " << c.scale;
        EXPECT_NEAR(Time::UnscaledNow(), 1.0, 1e-6) << "real time ignores the scale";
    }
}

/// Makes one new object with a Stepper from a chosen hook of its first frame.
class Maker : public Component {
public:
    explicit Maker(std::string hook) : _hook(std::move(hook)) {}

protected:
    void Start() override {
        // Compares the text with the chosen hook; the other choices are handled by MakeIn.
        if (_hook == "task") Run(MakeLater());
    }
    void FixedUpdate() override { MakeIn("fixed"); }
    void Update() override { MakeIn("update"); }
    void LateUpdate() override { MakeIn("late"); }

private:
    Task<void> MakeLater() {
        // Moves the creation into the task phase, after the updates of the frame.
        co_await NextFrame();
        Make();
    }
    void MakeIn(const char* hook) {
        if (_hook == hook) Make();
    }
    void Make() {
        // The hooks run again in each step or frame, but only the first matching call may make an
        // object.
        if (_made) return;
        _made = true;
        World::Get().CreateObject("new").AddComponent<Stepper>();
    }
    std::string _hook;
    bool _made = false;
};

// An object can be made in the middle of a phase, when the frame's start pass is already over.
// Wherever that happens, Start must come before its first other hook and must run once.
TEST_F(SceneTest, StartRunsBeforeAComponentsFirstFrameWhereverItIsMade) {
    for (const char* hook : {"fixed", "update", "task", "late"}) {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        // With two steps, an object made in the first fixed update already meets the second one in
        // the same frame.
        Time::SetTimeScale(2);  // two physics steps a frame
        World::Get().CreateObject("maker").AddComponent<Maker>(hook);
        journal.clear();
        for (int i = 0; i < 3; ++i) World::Get().Frame();
        std::vector<std::string> seen;
        // Keeps the lines of the object called "new" and cuts them down to the hook's name, so
        // "start new" becomes "start".
        for (auto& line : journal)
            if (line.ends_with(" new")) seen.push_back(line.substr(0, line.find(' ')));
        ASSERT_FALSE(seen.empty()) << hook;
        EXPECT_EQ(seen.front(), "start") << "made in " << hook;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "start"), 1) << hook;
    }
}

TEST_F(SceneTest, OnlyOverriddenHooksCostAnythingPerFrame) {
    struct FixedOnly : Component {
        void FixedUpdate() override {}
    };
    auto& world = World::Get();
    // A hundred components without hooks must add nothing to the count checked below.
    for (int i = 0; i < 100; ++i) world.CreateObject("quiet").AddComponent<Quiet>();
    world.CreateObject("fixed").AddComponent<FixedOnly>();
    world.CreateObject("stepper").AddComponent<Stepper>();
    world.Frame();
    world.Frame();
    // Still 4 after two frames, so the number is what one frame costs and not a running total.
    EXPECT_EQ(world.PerFrameCallCount(), 4u) << "FixedOnly: 1; Stepper: update, fixed and late";
}

/// Counts its Update calls and goes idle after a set number of them.
struct Napper : Component {
    int updates = 0;
    // The number of the call in which it goes idle; raising it keeps the component awake longer.
    int awakeFor = 2;
    using Component::SetUpdating;

protected:
    void Update() override {
        // Switches itself off from inside its own update, so the update pass has to cope with its
        // list changing while it runs.
        if (++updates >= awakeFor) SetUpdating(false);
    }
};

// Being idle and being inactive are separate states: an update happens only when the object is
// active and updating is on. Changing one must not reset the other.
TEST_F(SceneTest, AnIdleComponentCostsNothingUntilItIsPutBack) {
    auto& world = World::Get();
    auto& object = world.CreateObject("napper");
    auto& napper = object.AddComponent<Napper>();
    for (int i = 0; i < 4; ++i) world.Frame();
    EXPECT_EQ(napper.updates, 2) << "idle after its second call";
    EXPECT_EQ(world.PerFrameCallCount(), 0u);

    // Idle stays idle through a disable and enable; putting back while disabled waits for the
    // enable, and the next frame calls it again.
    object.SetActive(false);
    object.SetActive(true);
    world.Frame();
    EXPECT_EQ(napper.updates, 2);
    object.SetActive(false);
    // High enough that the component doesn't fall idle again by itself during the rest of the
    // test.
    napper.awakeFor = 100;
    napper.SetUpdating(true);
    world.Frame();
    EXPECT_EQ(napper.updates, 2) << "inactive";
    object.SetActive(true);
    world.Frame();
    EXPECT_EQ(napper.updates, 3);
    napper.SetUpdating(true);  // already on: called once a frame, not twice
    world.Frame();
    EXPECT_EQ(napper.updates, 4);
}

// A component switched on while updates are running isn't called in that pass, wherever it stands
// in the list, so the result doesn't depend on the order of creation.
TEST_F(SceneTest, AComponentPutBackDuringTheUpdatePassWaitsForTheNextFrame) {
    struct Waker : Component {
        Napper* target = nullptr;
        void Update() override { target->SetUpdating(true); }
    };
    auto& world = World::Get();
    auto& napper = world.CreateObject("napper").AddComponent<Napper>();
    // Goes idle after each call, so each further update needs to be woken for.
    napper.awakeFor = 1;
    world.Frame();
    ASSERT_EQ(napper.updates, 1);
    auto& waker = world.CreateObject("waker").AddComponent<Waker>();
    waker.target = &napper;
    world.Frame();  // the waker's first frame: it puts the napper back
    EXPECT_EQ(napper.updates, 1);
    world.Frame();
    EXPECT_EQ(napper.updates, 2) << "called from the frame after";
}

TEST_F(SceneTest, WakeWaitsForFirstActivationAndThenRunsAtOnce) {
    auto& world = World::Get();
    world.BeginBatch();
    auto& object = world.CreateObject("late");
    object.AddComponent<Recorder>();
    // Switched off before the batch closes, so the object has never been active at the time it
    // would wake.
    object.SetActive(false);
    world.EndBatch();
    world.Frame();
    EXPECT_TRUE(journal.empty()) << "an inactive object does not wake";
    object.SetActive(true);
    // No frame is run between the activation and this check.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake late", "enable late"})) << "synchronously";
}

struct Listener : Component {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
};

// Covers what Raise does when its list changes or an owner dies. Handlers may be listed twice and
// are then called twice, and each Remove takes out a single entry.
TEST_F(SceneTest, EventsSnapshotDuplicatesRemovalAndDeadOwners) {
    auto& world = World::Get();
    auto& a = world.CreateObject("a").AddComponent<Listener>();
    auto& b = world.CreateObject("b").AddComponent<Listener>();
    Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    int bCalls = 0;
    event.Add(&b, [&](int) { ++bCalls; });
    int later = 0;
    // Each raise adds one more counting handler. The first raise only adds; the second calls that
    // one and adds another, so the count is 1 and not 2.
    event.Add([&](int) { event.Add([&](int) { ++later; }); });
    event.Raise(1);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(later, 0) << "handlers added during a raise wait for the next one";
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);  // harmless when absent
    // Nothing is removed from the event for this owner: its handlers drop out because the owner is
    // gone.
    Destroy(b.GetObject());
    world.Frame();
    event.Raise(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(bCalls, 1) << "handlers of a destroyed owner are skipped";
}

TEST_F(SceneTest, LongEventListsKeepOrderThroughRemovals) {
    // Past a few dozen handlers removal goes through an index and a compaction: the calls that
    // remain must be the same, in the same order, as with a short list.
    auto& world = World::Get();
    std::vector<Listener*> owners;
    owners.reserve(100);
    for (int i = 0; i < 100; ++i) owners.push_back(&world.CreateObject("o").AddComponent<Listener>());
    Event<int> event;
    std::vector<int> order;
    // Each owner gets two handlers, its method and a lambda that notes its number, so removing the
    // method can be told apart from removing the owner.
    for (int i = 0; i < 100; ++i) {
        event.Add(owners[i], &Listener::OnValue);
        event.Add(owners[i], [&order, i](int) { order.push_back(i); });
    }
    event.Add(owners[7], &Listener::OnValue);  // a duplicate: the first one goes first
    // Takes the method of each third owner and leaves its lambda in place.
    for (int i = 0; i < 100; i += 3) event.Remove(owners[i], &Listener::OnValue);
    // This owner had its method listed twice, so one entry is left.
    event.Remove(owners[7], &Listener::OnValue);
    // Owners with an even number lose both handlers, including methods already removed above.
    for (int i = 0; i < 100; i += 2) event.RemoveAll(owners[i]);
    event.Remove(owners[1], &Listener::OnValue);
    event.Remove(owners[1], &Listener::OnValue);  // harmless when absent
    event.Raise(5);
    std::vector<int> expected;
    for (int i = 1; i < 100; i += 2) expected.push_back(i);
    EXPECT_EQ(order, expected);
    for (int i = 0; i < 100; ++i) {
        // Even owners and owner 1 get no method call, owner 7 keeps one of its two entries, and of
        // the rest only multiples of 3 have lost theirs.
        size_t calls = i % 2 == 0 || i == 1 ? 0 : i == 7 ? 1 : i % 3 == 0 ? 0 : 1;
        EXPECT_EQ(owners[i]->seen.size(), calls) << "owner " << i;
    }
    // The 50 odd owners keep their lambdas. Of their 50 methods, 17 went as multiples of 3 and one
    // with owner 1, which leaves 32, so the count is 82.
    EXPECT_EQ(event.Count(), expected.size() + 32);

    // Raising to a chosen few passes over removed handlers just the same (calling one would
    // throw, which the guard would log).
    int faults = 0;
    int listener =
        Log::AddListener([&](const LogEntry& entry) { faults += entry.level == LogLevel::Exception; });
    order.clear();
    // The filter picks handlers by owner. Number 3 is a multiple of 3, so its method is gone and
    // only its lambda answers.
    event.RaiseWhere([&](const Entity* owner) { return owner == owners[3]; }, 6);
    Log::RemoveListener(listener);
    EXPECT_EQ(order, std::vector<int>{3});
    EXPECT_EQ(faults, 0);
    EXPECT_TRUE(owners[3]->seen.empty()) << "its removed method is not called";
}

// World positions are cached, so a change to any ancestor, not only the direct parent, has to make
// the leaf's value stale and change its version.
TEST_F(SceneTest, CachedWorldTransformFollowsEveryAncestorAndReparenting) {
    auto& world = World::Get();
    auto& top = world.CreateObject("top");
    auto& middle = world.CreateObject("middle", &top);
    auto& leaf = world.CreateObject("leaf", &middle);
    leaf.SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(leaf.Position().x, 1, 1e-5);  // read once, so that it is cached
    uint32_t version = leaf.TransformVersion();
    EXPECT_EQ(leaf.TransformVersion(), version) << "nothing moved";
    top.SetPosition({10, 0, 0});
    // The leaf's offset of 1 is doubled by its parent and added to the top's 10, which gives 12.
    middle.SetLocalScale({2, 2, 2});
    EXPECT_NE(leaf.TransformVersion(), version);
    EXPECT_NEAR(leaf.Position().x, 12, 1e-5);
    // Turns the scaled offset (2,0,0) into (0,2,0), so the leaf ends at (10,2,0).
    top.SetRotationZ(90);
    EXPECT_NEAR(leaf.Position().y, 2, 1e-5);
    // Column 3 of the matrix holds the translation and must agree with Position().
    EXPECT_NEAR(leaf.LocalToWorld()[3].y, 2, 1e-5);
    version = leaf.TransformVersion();
    auto& other = world.CreateObject("other");
    other.SetPosition({-5, 0, 0});
    // With false the local offset is kept instead of the world position, so the leaf jumps to -5 +
    // 1 = -4.
    leaf.SetParent(&other, false);
    EXPECT_NE(leaf.TransformVersion(), version) << "a new parent moves it";
    EXPECT_NEAR(leaf.Position().x, -4, 1e-5);
}

TEST_F(SceneTest, AMoveVisitsOnlyChildrenThatWereReadOrHaveSomethingToReport) {
    // Static, so that the hook can use them without capturing anything. They keep their values
    // between runs, hence the reset below.
    static int asked = 0;
    static bool accept = true;
    asked = 0;
    Object::SetChangeHook([](Object&) {
        ++asked;
        // The answer says whether the report was taken; after false the object counts as not yet
        // reported.
        return accept;
    });
    auto& world = World::Get();
    auto& top = world.CreateObject("top");
    auto& leaf = world.CreateObject("leaf", &top);
    leaf.SetLocalPosition({1, 0, 0});
    auto move = [&](float x) {
        top.LocalToWorld();  // a fresh parent passes the move on to its children
        top.SetPosition({x, 0, 0});
    };
    for (float x : {2.0f, 3.0f}) {
        move(x);
        EXPECT_NEAR(leaf.LocalToWorld()[3].x, x + 1, 1e-5) << "a child read between moves follows";
    }
    // From here on the leaf has something to report, so the hook is asked about it even when
    // nobody reads its position.
    leaf.Watch();
    move(4);
    move(5);
    EXPECT_EQ(asked, 1) << "reported once until cleared";
    leaf.ClearReported();
    move(6);
    EXPECT_EQ(asked, 2);
    accept = false;
    leaf.ClearReported();
    // Both moves ask, because the first answer was no. Added to the 2 from before, that makes 4.
    move(7);
    move(8);
    EXPECT_EQ(asked, 4) << "a declined report is asked again";
    EXPECT_NEAR(leaf.Position().x, 9, 1e-5);
    accept = true;
    // The hook is set for the whole Object class, so it would otherwise go on being called in
    // later tests.
    Object::SetChangeHook(nullptr);
}

}  // namespace
