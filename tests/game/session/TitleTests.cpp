/*
 * Builds a title screen by hand and steps it frame by frame, checking its prompts, the change from
 * intro to looping clip, the start of the game and the settings read from preferences. The manager
 * is woken first and the title is built after it, with their designer fields filled through the
 * type registry inside a world batch. A recording scene loader notes the names of requested
 * scenes, and the preferences live in a temporary folder that is deleted after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/Cursor.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/versions/ChangelogMenu.h"
#include "game/session/GameManager.h"
#include "game/session/MainMenu.h"

using namespace Engine;
using namespace Morvanthel;

namespace {

/// A designer field of a component, set as content loading sets it.
template <class F, class T>
F& FieldOf(T& component, const char* key) {
    // The cast is unchecked, so F must be exactly the type of the registered field, and the key
    // must be one that T itself registers, since the lookup result is used directly.
    return *static_cast<F*>(TypeRegistry::Of<T>().FindField(key)->Address(&component));
}

std::shared_ptr<Versioning::VersionData> Release(const char* version) {
    auto data = std::make_shared<Versioning::VersionData>();
    data->Version = version;
    return data;
}

struct TitleTest : ::testing::Test {
    // The process id in the name keeps test processes running side by side out of each other's
    // preferences.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("title-" + std::to_string(getpid()));
    std::vector<std::string> built;
    GameManager* manager = nullptr;
    Object *intro = nullptr, *loop = nullptr, *loadIcon = nullptr, *startIcon = nullptr;
    Label *loginText = nullptr, *versionText = nullptr;

    void SetUp() override {
        World::Shutdown();
        // The folder is set before the reload, so that the preferences are read again from the new
        // place and hold nothing from an earlier test.
        setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
        Preferences::Reload();
        auto& world = World::Get();
        world.SetBuildScenes({"Menu", "Hub", "Run"});
        world.SetSceneLoader([this](Scene&, const std::string& name) { built.push_back(name); });
        world.LoadSceneNow("Menu");
        // The load of the menu was recorded too; clearing the list leaves only what the test
        // itself triggers.
        built.clear();
    }
    void TearDown() override {
        World::Shutdown();
        std::filesystem::remove_all(data);
    }

    /// The game manager, woken with two releases, newest last.
    void WakeManager() {
        // The batch stays open while the field is filled, so that the manager wakes at EndBatch
        // with its releases already in place.
        World::Get().BeginBatch();
        manager = &World::Get().CreateObject("GameManager").AddComponent<GameManager>();
        FieldOf<std::vector<std::shared_ptr<Versioning::VersionData>>>(*manager, "_versions") = {
            Release("0.1.0"), Release("0.2.0")};
        World::Get().EndBatch();
    }

    /// The title screen with its widgets; it starts on the next frame.
    void BuildTitle() {
        auto& world = World::Get();
        world.BeginBatch();
        auto& canvas = world.CreateObject("Title Canvas");
        intro = &world.CreateObject("Intro", &canvas);
        auto& introPlayer = intro->AddComponent<VideoPlayer>();
        loop = &world.CreateObject("Loop", &canvas);
        // The looping clip starts inactive, so a test can tell that the end of the intro is what
        // switches it on.
        loop->SetActive(false);
        auto& loopPlayer = loop->AddComponent<VideoPlayer>();
        loadIcon = &world.CreateObject("Loading", &canvas);
        startIcon = &world.CreateObject("Start Prompt", &canvas);
        loginText = &world.CreateObject("Login", &canvas).AddComponent<Label>();
        auto& version = world.CreateObject("Version", &canvas);
        versionText = &version.AddComponent<Label>();
        auto& changelog = version.AddComponent<Versioning::ChangelogMenu>();
        FieldOf<Ref<Label>>(changelog, "_versionText") = versionText;
        // The menu is added after the widgets because its fields point at them, and the batch is
        // still open, so it does not start half wired.
        auto& menu = canvas.AddComponent<MainMenu>();
        FieldOf<Ref<VideoPlayer>>(menu, "_player") = &introPlayer;
        FieldOf<Ref<VideoPlayer>>(menu, "_playerLoop") = &loopPlayer;
        FieldOf<Ref<Versioning::ChangelogMenu>>(menu, "_changelog") = &changelog;
        FieldOf<Ref<Object>>(menu, "_loadIcon") = loadIcon;
        FieldOf<Ref<Object>>(menu, "_startIcon") = startIcon;
        FieldOf<Ref<Label>>(menu, "_loginText") = loginText;
        world.EndBatch();
        title = &menu;
    }
    MainMenu* title = nullptr;
};

TEST_F(TitleTest, WithoutSignInThePromptShowsInTheFirstFrameAndStartLoadsTheHubOnce) {
    WakeManager();
    BuildTitle();
    // Hidden on purpose: a visible cursor after the frame must then be the title's doing.
    Cursor::SetVisible(false);
    World::Get().Frame();
    EXPECT_EQ(loginText->Text(), "Log in");
    EXPECT_EQ(versionText->Text(), "v0.2.0") << "the newest release is the last one";
    EXPECT_EQ(manager->Version(), "0.2.0");
    EXPECT_FALSE(loadIcon->ActiveSelf());
    EXPECT_TRUE(startIcon->ActiveSelf());
    EXPECT_TRUE(Cursor::Visible());

    // Raises the end-of-clip event by hand, so the test needs no video that really plays through.
    intro->GetComponent<VideoPlayer>()->LoopPointReached().Raise(
        Ref<VideoPlayer>(intro->GetComponent<VideoPlayer>()));
    EXPECT_FALSE(intro->ActiveSelf());
    EXPECT_TRUE(loop->ActiveSelf()) << "the looping clip takes the intro's place";

    // Both presses come before a frame has run, so the second meets a start that is already under
    // way. The two frames after them give a repeated load the chance to show up in the list.
    title->StartGame();
    title->StartGame();
    World::Get().Frame();
    World::Get().Frame();
    EXPECT_EQ(built, (std::vector<std::string>{"Hub"}));
}

TEST_F(TitleTest, TheTitleWaitsWhileTheSaveLoadsAndStartRefusesMeanwhile) {
    WakeManager();
    // The flag is raised before the title exists, so its very first frame already finds a load
    // running.
    manager->IsLoading = true;
    BuildTitle();
    World::Get().Frame();
    // A second frame shows that the wait holds and is not just the state of the first frame.
    World::Get().Frame();
    EXPECT_TRUE(loadIcon->ActiveSelf());
    EXPECT_FALSE(startIcon->ActiveSelf());
    title->StartGame();
    World::Get().Frame();
    EXPECT_TRUE(built.empty()) << "no start while a load runs";

    manager->IsLoading = false;
    World::Get().Frame();
    EXPECT_FALSE(loadIcon->ActiveSelf());
    EXPECT_TRUE(startIcon->ActiveSelf());
    title->StartGame();
    World::Get().Frame();
    EXPECT_EQ(built, (std::vector<std::string>{"Hub"})) << "the refused press did not count as the start";
}

TEST_F(TitleTest, TwitchSettingsComeFromThePreferencesWhenTheManagerWakes) {
    struct Case {
        int enabled, swarm;  // -1: key absent
        const char* channel;
        bool useTwitch, twitchSwarm;
    };
    // Only the value 1 switches a setting on: TwitchEnabled 2 and TwitchSwarmEnabled 5 both read
    // as off. The third case also shows that the swarm flag is read on its own, since it is on
    // while Twitch is off.
    for (const Case& c : {Case{-1, -1, nullptr, false, false}, Case{1, 0, "streamer", true, false},
                          Case{2, 1, "", false, true}, Case{0, 5, "someone", false, false}}) {
        // The full cycle deletes the folder and reloads the preferences; otherwise a key written
        // by one case would still be there for the next.
        TearDown();
        SetUp();
        if (c.enabled >= 0) Preferences::SetInt("TwitchEnabled", c.enabled);
        if (c.swarm >= 0) Preferences::SetInt("TwitchSwarmEnabled", c.swarm);
        if (c.channel) Preferences::SetString("TwitchUsername", c.channel);
        // The manager wakes only after the keys are written, because it takes the values at that
        // moment.
        WakeManager();
        EXPECT_EQ(manager->UseTwitch, c.useTwitch) << "TwitchEnabled " << c.enabled;
        EXPECT_EQ(manager->TwitchSwarm, c.twitchSwarm) << "TwitchSwarmEnabled " << c.swarm;
        // An absent name and an empty one both end as an empty channel.
        EXPECT_EQ(manager->TwitchChannel, c.channel ? c.channel : "");
    }
}

}  // namespace
