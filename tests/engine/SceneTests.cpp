#include <gtest/gtest.h>

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

std::vector<std::string> journal;

/// Writes every lifetime hook it sees to the journal.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "") : _tag(std::move(tag)) {}
    std::string Name() const { return GetObject().Name() + _tag; }
    int updates = 0;

protected:
    void Awake() override { journal.push_back("awake " + Name()); }
    void OnEnable() override { journal.push_back("enable " + Name()); }
    void Start() override { journal.push_back("start " + Name()); }
    void Update() override { ++updates; }
    void OnDisable() override { journal.push_back("disable " + Name()); }
    void OnDestroy() override { journal.push_back("destroy " + Name()); }

private:
    std::string _tag;
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Quiet : public Component {};

struct SceneTest : ::testing::Test {
    void SetUp() override {
        journal.clear();
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }
};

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
    world.Frame();
    journal.clear();
    Destroy(parent);
    EXPECT_TRUE(ref.IsAlive()) << "still there until the frame ends";
    world.Frame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_THROW(ref->updates++, MissingReference);
    // Disable comes before destroy for each component.
    auto pos = [](const std::string& line) {
        return std::find(journal.begin(), journal.end(), line) - journal.begin();
    };
    EXPECT_LT(pos("disable parent"), pos("destroy parent"));
    EXPECT_LT(pos("disable child"), pos("destroy child"));
}

TEST_F(SceneTest, DeactivationDisablesAndReactivationEnablesAgain) {
    auto& world = World::Get();
    auto& object = world.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>();
    world.Frame();
    object.SetActive(false);
    int before = recorder.updates;
    world.Frame();
    EXPECT_EQ(recorder.updates, before);
    object.SetActive(true);
    world.Frame();
    EXPECT_EQ(recorder.updates, before + 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enable a"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start a"), 1);
}

TEST_F(SceneTest, ExceptionInUpdateIsLoggedWithObjectNameAndFrameGoesOn) {
    std::vector<LogEntry> lines;
    int id = Log::AddListener([&](const LogEntry& e) { lines.push_back(e); });
    auto& world = World::Get();
    world.CreateObject("bad").AddComponent<Thrower>();
    auto& good = world.CreateObject("good").AddComponent<Recorder>();
    world.Frame();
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
    EXPECT_EQ(a.Find("b/c"), &c);
    EXPECT_EQ(a.Find("b/missing"), nullptr);
    Ref<Component> base(rec);
    EXPECT_TRUE(base.As<Recorder>().IsAlive());
    EXPECT_FALSE(base.As<Quiet>().IsAlive());
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), &rec);
}

TEST_F(SceneTest, ChildTransformFollowsParent) {
    auto& world = World::Get();
    auto& parent = world.CreateObject("p");
    auto& child = world.CreateObject("c", &parent);
    child.SetLocalPosition({1, 0, 0});
    parent.SetPosition({5, 5, 0});
    parent.SetRotationZ(90);
    glm::vec3 p = child.Position();
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, 6, 1e-5);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().y, 6, 1e-5) << "world position stays when reparented";
}

struct Listener : Component {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
};

TEST_F(SceneTest, EventsSnapshotDuplicatesRemovalAndDeadOwners) {
    auto& world = World::Get();
    auto& a = world.CreateObject("a").AddComponent<Listener>();
    auto& b = world.CreateObject("b").AddComponent<Listener>();
    Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    int later = 0;
    event.Add([&](int) { event.Add([&](int) { ++later; }); });
    event.Raise(1);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(later, 0) << "handlers added during a raise wait for the next one";
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);  // harmless when absent
    Destroy(b.GetObject());
    world.Frame();
    event.Raise(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(later, 1);
}

}  // namespace
