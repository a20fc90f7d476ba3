/*
 * Runs the title scene from content against scripted server replies, to check that an open account
 * dialog blocks the start and that the settings store outlives the title. Steps that depend on
 * replies or on a scene change are polled with RunUntil instead of counting frames. The dialog and
 * the title are looked up afresh at each use, so no pointer to them is held across a scene load.
 */
#include <gtest/gtest.h>

#include "account/AccountFixture.h"
#include "engine/data/Content.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/session/GameManager.h"
#include "game/session/MainMenu.h"
#include "game/ui/account/AccountUI.h"

using namespace Morvanthel;

namespace {

/// The shipped title scene over a scripted account server.
struct TitleAccountTest : AccountTest {
    void SetUp() override {
        RegisterAllTypes();
        AccountTest::SetUp();
        Engine::World::Shutdown();
        Engine::Layers::LoadFromContent();
        // Time and the pause are global and would otherwise carry over from an earlier test.
        Engine::Time::Reset();
        Core::PauseManager::ResetPause();
        auto& world = Engine::World::Get();
        world.SetBuildScenes({"Menu", "Hub", "Run"});
        Engine::Content::InstallSceneLoader();
        // This comes last because the build scenes and the content loader must already be in place
        // when the scene is built.
        world.LoadSceneNow("Menu");
    }
    // Gives null while no dialog exists, so code that polls must test the pointer first.
    static AccountUI* Dialog() {
        AccountUI* found = nullptr;
        Engine::World::Get().ForEachObject([&](Engine::Object& object) {
            if (auto* dialog = object.GetComponent<AccountUI>()) found = dialog;
        });
        return found;
    }
    static MainMenu* Title() {
        MainMenu* found = nullptr;
        Engine::World::Get().ForEachObject([&](Engine::Object& object) {
            if (auto* title = object.GetComponent<MainMenu>()) found = title;
        });
        return found;
    }
};

TEST_F(TitleAccountTest, TheTitleStartsOnlyWithTheDialogClosed) {
    ASSERT_TRUE(RunUntil([] { return Dialog() && Dialog()->State() == LoginState::None; }));
    Dialog()->StartLogin();
    Title()->StartGame();
    Engine::World::Get().Frame();
    EXPECT_TRUE(Engine::World::Get().IsSceneLoaded("Menu")) << "the open dialog holds the title";
    Dialog()->CloseAccountScreen();
    Title()->StartGame();
    EXPECT_TRUE(RunUntil([] { return Engine::World::Get().IsSceneLoaded("Hub"); }));
}

TEST_F(TitleAccountTest, TheLocalStoreOutlivesTheTitleAndADeletionElsewhereWritesIt) {
    // Replies are chosen by path: the login gets a session, a savedata path gets a record with an
    // empty save, and everything else, the deletion included, gets a plain 200.
    Script([](const ReceivedRequest& request) {
        if (request.path == "/auth/login") return Reply{200, SessionReply()};
        if (request.path.starts_with("/savedata/")) return Reply{200, R"({"_id":"rec-1","savejson":"{}"})"};
        return Reply{200, "Deleted."};
    });
    Kestrane::VelkariApi* api = GameManager::Instance()->Api();
    api->StartLogin("mira", "pw", false);
    ASSERT_TRUE(RunUntil([&] { return api->IsLoggedIn(); }));
    ASSERT_TRUE(Saving::SaveManager::SettingsSave()->_isLoggedIn);
    Engine::World::Get().LoadScene("Hub");
    ASSERT_TRUE(RunUntil([] { return Engine::World::Get().IsSceneLoaded("Hub"); }));
    ASSERT_NE(Saving::SaveManager::SettingsSave(), nullptr) << "the store lives on in the hub";
    // The test runs no frame between this call and the checks, so the store and the written
    // preferences must both have changed by the time it returns.
    api->DeleteUser();
    EXPECT_FALSE(Saving::SaveManager::SettingsSave()->_isLoggedIn);
    EXPECT_NE(
        Engine::Preferences::GetString(Saving::SaveManager::PreferenceKey).find(R"("_isLoggedIn":false)"),
        std::string::npos)
        << "signing out writes the local file at once";
}

}  // namespace
