/*
 * Follows the game's start from the loader scene through the title to the main scene, and checks
 * the loading screen, the camera mask and the modules the bootstrap creates. The fixture registers
 * the types, points content at its own folder and clears both singletons before a test loads the
 * loader scene. Loading spans many frames, so RunUntil runs the world until a condition holds. The
 * last test covers the notification list, which needs no loader.
 */
#include <gtest/gtest.h>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/data/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/LogCapture.h"
#include "foundation/bootstrap/Bootstrap.h"
#include "foundation/bootstrap/GameLoader.h"
#include "foundation/bootstrap/Notifications.h"

using namespace Engine;

namespace {

/// A module that counts what the bootstrap tells it.
class CountingModule : public Core::SubsystemModule {
public:
    static void Describe(Schema<CountingModule>& type) { type.Base<Core::SubsystemModule>(); }
    void SceneChange() override { ++sceneChanges; }
    void LeaveScene() override { ++leaves; }
    int sceneChanges = 0, leaves = 0;
};

struct BootstrapTest : ::testing::Test {
    Object* loadScreen = nullptr;
    Camera* camera = nullptr;
    void SetUp() override {
        World::Shutdown();
        Time::Reset();
        RegisterEngineTypes();
        RegisterFoundationTypes();
        // Registered by name so that the fixture content can ask for it as the bootstrap's actor
        // module.
        TypeRegistry::Component<CountingModule>("CountingModule");
        Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/foundation/fixtures/bootstrap");
        Content::InstallSceneLoader();
        // The singletons are static and outlive a world, so each test starts without one left by
        // an earlier test.
        Core::GameLoader::Instance.Reset();
        Core::Bootstrap::Instance.Reset();
    }
    void TearDown() override { World::Shutdown(); }

    /// The loader's own scene: a camera and the loader with its loading screen.
    Core::GameLoader& Loader() {
        World::Get().LoadSceneNow("Loader");
        camera = Camera::Main();
        World::Get().ForEachObject([&](Object& object) {
            if (object.Name() == "Loading screen") loadScreen = &object;
        });
        // The instance was reset in SetUp, so this dereference relies on the scene just loaded
        // having put a loader in place.
        return *Core::GameLoader::Instance;
    }
    // Tests the condition before each frame and once more at the end, so a condition that already
    // holds runs no frame. It returns false if the condition still fails after the given number of
    // frames.
    static bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) World::Get().Frame();
        return done();
    }
};

}  // namespace

TEST_F(BootstrapTest, LoaderShowsTheTitleThenASessionOpensTheMainScene) {
    std::vector<std::string> loaded;
    auto& loader = Loader();
    // Added after the loader scene is up but before any frame runs, early enough to hear the title
    // finish loading.
    loader.OnNewSceneLoaded.Add([&](const std::string& scene, bool) { loaded.push_back(scene); });
    EXPECT_TRUE(loadScreen->ActiveSelf()) << "the loading screen shows while the title loads";
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
    EXPECT_EQ(World::Get().ActiveScene()->Name(), "Menu");
    EXPECT_FALSE(loadScreen->ActiveSelf());
    EXPECT_FLOAT_EQ(loader.TotalSceneProgress(), 1);
    // A mask different from the one used while loading, so the last check can tell that it was put
    // back.
    camera->SetCullingMask(0b111);

    auto session = loader.LoadAppSession();
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(loaded.back(), "Main");
    EXPECT_FALSE(World::Get().IsSceneLoaded("Menu")) << "the title gives way to the main scene";
    EXPECT_TRUE(World::Get().IsSceneLoaded("Bootstrap"));
    auto* bootstrap = Core::Bootstrap::Instance.Get();
    ASSERT_NE(bootstrap, nullptr);
    EXPECT_TRUE(loader.Activated());
    EXPECT_EQ(bootstrap->NextArea, "Menu");
    EXPECT_EQ(bootstrap->ExperienceSettings()->Version(), "1.2.3.4");
    auto* actor = dynamic_cast<CountingModule*>(bootstrap->ActorSubsystem());
    ASSERT_NE(actor, nullptr);
    EXPECT_NE(bootstrap->OnlineSubsystem(), nullptr);
    EXPECT_EQ(bootstrap->StoreSubsystem(), nullptr) << "no template, no module";
    EXPECT_EQ(actor->leaves, 1);
    EXPECT_EQ(actor->sceneChanges, 1);
    EXPECT_EQ(camera->CullingMask(), 0b111u) << "the camera sees again what it saw";
}

TEST_F(BootstrapTest, AFailedLoadEndsTheWaitAndRestoresTheScreen) {
    auto& loader = Loader();
    // The title's own load has to end first, or its loading screen and mask would mix with those
    // of the failing load.
    ASSERT_TRUE(RunUntil([&] { return World::Get().IsSceneLoaded("Menu") && !loadScreen->ActiveSelf(); }));
    camera->SetCullingMask(0b111);
    LogCapture log;
    auto load = loader.LoadSceneAsync("Nowhere", "gate");
    // The mask changes within the call itself, before any frame has run.
    EXPECT_EQ(camera->CullingMask(), 1u) << "the loading mask while it loads";
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    World::Get().Frame();
    EXPECT_FALSE(loadScreen->ActiveSelf()) << "the loading screen does not stay up for good";
    EXPECT_EQ(camera->CullingMask(), 0b111u);
    bool said = false;
    for (auto& line : log.Lines()) said |= line == "Something went wrong while loading the scene... Failed";
    EXPECT_TRUE(said);
}

TEST_F(BootstrapTest, NotificationsCountUpByIdAndOnlyOneListKeeps) {
    auto& object = World::Get().CreateObject("Notifications");
    auto& notes = object.AddComponent<Core::Notifications>();
    // Held through a Ref because this component is destroyed in the next frame, and a plain
    // reference could not be asked whether it is alive.
    Ref<Core::Notifications> second =
        &World::Get().CreateObject("Second").AddComponent<Core::Notifications>();
    World::Get().Frame();
    EXPECT_FALSE(second.IsAlive()) << "a newcomer leaves while one lives";
    notes.SendNotification("mail", "One letter", nullptr);  // no listener yet: nothing raised
    std::vector<int> raised;
    notes.newNotification.Add([&](const Core::Notification& n) { raised.push_back(n.Number); });
    notes.SendNotification("mail", "Two letters", nullptr);
    notes.SendNotification("quest", "A new task", nullptr);
    // The first mail raised nothing but was still counted, so the second is number 2; quest has
    // its own count and starts at 1. The list holds one entry per id, with the latest message,
    // hence two entries after three sends.
    EXPECT_EQ(raised, (std::vector<int>{2, 1}));
    ASSERT_EQ(notes.notifications.size(), 2u);
    EXPECT_EQ(notes.notifications[0].Message, "Two letters");
    notes.ClearNotifications();
    EXPECT_TRUE(notes.notifications.empty());
}
