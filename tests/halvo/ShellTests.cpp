// The shell over its own content: boot, the home menu's opening and closing, the visual
// settings, and the input hub's events across a replaced game and an open menu.
#include <glm/gtc/quaternion.hpp>

#include "ShellFixture.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/render3d/MeshRenderer.h"
#include "halvo/core/Cartridge.h"
#include "halvo/faceplates/ConsoleController.h"
#include "halvo/home/AccountWallet.h"
#include "halvo/home/HomeController.h"
#include "support/LoopbackServer.h"

using namespace ShellTesting;
using Engine::Preferences;
using Halvo::HalvoController;

namespace {

/// Counts the presses that reach it.
struct Listener : Engine::Component {
    // Nothing in this component is read from content, so its schema stays empty.
    static void Describe(Engine::Schema<Listener>&) {}
    // Keeps down and up alike, in the order they came, so one full press and release adds two
    // entries.
    void Jump(bool down) { presses.push_back(down); }
    std::vector<bool> presses;
};

// Compares against the object's own name, not a path with slashes, and returns the first match.
// Names used with it should therefore be unique in the scene.
Engine::Object& Find(const char* path) {
    Engine::Object* found = nullptr;
    Engine::World::Get().ForEachObject([&](Engine::Object& o) {
        if (!found && o.Name() == path) found = &o;
    });
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

}  // namespace

TEST_F(ShellFixture, WithoutAChoiceTheIntroEndsInTheHomeMenuThatCannotClose) {
    HalvoController& shell = Boot();
    // The testing cartridge is left out of the list.
    ASSERT_EQ(shell.Cartridges().size(), 2u);
    for (auto& cartridge : shell.Cartridges()) EXPECT_FALSE(cartridge->_testingCartridge);
    EXPECT_FALSE(shell.HomeMenuOpen());
    PastIntro();
    EXPECT_TRUE(shell.HomeMenuOpen());
    EXPECT_TRUE(Core::PauseManager::Pause);
    // The fallback of 5 differs from -1, so this shows that -1 was really written and not merely
    // that the key is missing.
    EXPECT_EQ(Preferences::GetInt(HalvoController::CartridgeKey, 5), -1);
    EXPECT_TRUE(Logged("No cartridges set!"));
    shell.CloseHomeMenu();
    EXPECT_TRUE(shell.HomeMenuOpen());
}

// The rounds fail for different reasons. Signed in, the choice is 2 while the list of two ends at
// index 1; signed out, the choice 1 is valid but may not be launched. Both end with no game, the
// choice reset to -1 and the menu open.
TEST_F(ShellFixture, AChoiceOutsideTheListOrASignedOutRecordLaunchesNothing) {
    for (bool signedIn : {true, false}) {
        Preferences::SetInt(HalvoController::CartridgeKey, signedIn ? 2 : 1);
        HalvoController& shell = Boot();
        // The settings record is there only once the scene has loaded, and the launch is decided
        // as the intro ends, so the sign-in belongs between Boot and PastIntro.
        if (signedIn) SignInLocally();
        // Only the signed-out round has a cartridge to its index; being loaded does not mean that
        // its game starts.
        EXPECT_EQ(shell.CurrentlyLoadedCartridge() != nullptr, !signedIn);
        PastIntro();
        EXPECT_EQ(shell.Cartridge()->Game(), nullptr) << signedIn;
        EXPECT_EQ(Preferences::GetInt(HalvoController::CartridgeKey, 5), -1) << signedIn;
        EXPECT_TRUE(shell.HomeMenuOpen());
        // The next round needs a shell that boots afresh, since the choice is read during the
        // boot.
        Restart();
    }
}

TEST_F(ShellFixture, HomeOpensTheMenuOnceAndNeverClosesIt) {
    Preferences::SetInt(HalvoController::CartridgeKey, 0);
    HalvoController& shell = Boot();
    SignInLocally();
    PastIntro();
    ASSERT_NE(shell.Cartridge()->Game(), nullptr);
    ASSERT_FALSE(shell.HomeMenuOpen());
    int pauses = 0;
    Core::PauseManager::OnPause.Add([&] { ++pauses; });
    // A release alone does nothing; the menu opens on the press.
    shell.Input()->OnHome().Raise(false);
    EXPECT_FALSE(shell.HomeMenuOpen());
    shell.Input()->OnHome().Raise(true);
    // The second press finds the menu open already, so it must neither close it nor raise the
    // pause event again.
    shell.Input()->OnHome().Raise(true);
    EXPECT_TRUE(shell.HomeMenuOpen());
    EXPECT_EQ(pauses, 1);
    // Closing needs the account client's own sign-in too, which the local record alone is not.
    shell.CloseHomeMenu();
    EXPECT_TRUE(shell.HomeMenuOpen());
}

TEST_F(ShellFixture, ZoomAndTiltPlaceTheCameraAndTurnTheConsole) {
    HalvoController& shell = Boot();
    struct Case {
        float zoom, z;
    };
    // The zoom is held between 0 and 1 and then spread over -20 to -7: 0.5 gives -20 + 0.5 * 13 =
    // -13.5, while 1.7 counts as 1 and -3 as 0.
    for (Case c : {Case{1.7f, -7}, Case{-3, -20}, Case{0.5f, -13.5f}, Case{0, -20}}) {
        Preferences::SetFloat(HalvoController::ZoomKey, c.zoom);
        shell.UpdateVisualSettings();
        EXPECT_FLOAT_EQ(shell.Cam()->GetObject().Position().z, c.z) << c.zoom;
    }
    // Each step is ten degrees, so 2 becomes 20 and -1 becomes -10.
    Preferences::SetFloat(HalvoController::YawKey, 2);
    Preferences::SetFloat(HalvoController::PitchKey, -1);
    shell.UpdateVisualSettings();
    glm::vec3 euler = glm::degrees(glm::eulerAngles(shell.Console()->GetObject().LocalRotation()));
    // The stored yaw turns about x, the stored pitch about y.
    EXPECT_NEAR(euler.x, 20, 1e-3);
    EXPECT_NEAR(euler.y, -10, 1e-3);
    shell.SetCameraToCartridgeSelect();
    EXPECT_EQ(shell.Cam()->GetObject().Position(), glm::vec3(0, -8, -20));
}

TEST_F(ShellFixture, AReplacedGameLeavesTheConsoleButtonsMovingAndOnlyTheGameDeaf) {
    Preferences::SetInt(HalvoController::CartridgeKey, 0);
    HalvoController& shell = Boot();
    SignInLocally();
    PastIntro();
    ASSERT_NE(shell.Cartridge()->Game(), nullptr);
    Engine::Object& jump = Find("Jump");
    // The button's place at rest, taken before any press, to compare with once it has been pressed
    // and let go.
    glm::vec3 up = jump.LocalPosition();
    auto& other = Engine::World::Get().CreateObject("Listener").AddComponent<Listener>();
    // This handler belongs to an object outside the game, yet it is on one of the game's events,
    // so starting a game drops it too.
    shell.Input()->OnJump().Add(&other, &Listener::Jump);
    int homes = 0;
    shell.Input()->OnHome().Add([&](bool) { ++homes; });

    // Starts the same cartridge again over the running game. The frame lets the old game go and
    // the new one settle before the events are tried.
    shell.Cartridge()->StartGame();
    Frames(1);
    ASSERT_NE(shell.Cartridge()->Game(), nullptr);
    shell.Input()->OnJump().Raise(true);
    EXPECT_NE(jump.LocalPosition(), up);
    shell.Input()->OnJump().Raise(false);
    EXPECT_EQ(jump.LocalPosition(), up);
    // The game's events were emptied (the stranger's handler is gone); home kept its handlers.
    EXPECT_TRUE(other.presses.empty());
    shell.Input()->OnHome().Raise(true);
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(shell.HomeMenuOpen());
}

TEST_F(ShellFixture, WhileTheMenuIsOpenTheGameHearsNothingAndStandsStill) {
    Preferences::SetInt(HalvoController::CartridgeKey, 0);
    HalvoController& shell = Boot();
    SignInLocally();
    PastIntro();
    Engine::Object* game = shell.Cartridge()->Game();
    ASSERT_NE(game, nullptr);
    // This listener sits below the game's object and the next one stands outside it. That place in
    // the tree is what decides who hears a press while the menu is open.
    auto& inGame = Engine::World::Get().CreateObject("Player", game).AddComponent<Listener>();
    auto& menu = Engine::World::Get().CreateObject("Menu Part").AddComponent<Listener>();
    Halvo::InputController& input = *shell.Input();
    input.OnJump().Add(&inGame, &Listener::Jump);
    input.OnJump().Add(&menu, &Listener::Jump);

    Engine::InputActionContext press{Engine::InputActionPhase::Performed, glm::vec2(1, 0), nullptr};
    input.Jump(press);
    EXPECT_EQ(inGame.presses.size(), 1u);
    shell.OpenHomeMenu(true);
    // The listener in the game stays at the one press from before, while the one outside counts
    // its second.
    input.Jump(press);
    EXPECT_EQ(inGame.presses.size(), 1u);
    EXPECT_EQ(menu.presses.size(), 2u);
    EXPECT_EQ(input.Movement(), glm::vec2(0));
}

TEST_F(ShellFixture, ThePressThatClosesTheMenuDoesNotReachTheGame) {
    // Every request gets the same successful sign-in, whatever it asks for. The address must be
    // set before Boot, as SetUp left it pointing at one that refuses.
    LoopbackServer server([](const ReceivedRequest&) {
        return Reply{200, R"({"user":{"userName":"tamsin"},"token":"t"})"};
    });
    setenv("MORVANTHEL_ACCOUNT_SERVER_URL", server.Url().c_str(), 1);
    Engine::Settings::Load();
    Preferences::SetInt(HalvoController::CartridgeKey, 0);
    HalvoController& shell = Boot();
    SignInLocally();
    PastIntro();
    // Signs in the account client itself. With the local record alone CloseHomeMenu would leave
    // the menu open, and there would be no closing press to test.
    shell.Api()->StartLogin("tamsin", "lantern", false, {}, {});
    for (int i = 0; i < 200 && !shell.Api()->IsLoggedIn(); ++i) {
        Engine::WebRequests::WaitForActivity(5);
        Frames(1);
    }
    ASSERT_TRUE(shell.Api()->IsLoggedIn());
    Engine::Object* game = shell.Cartridge()->Game();
    ASSERT_NE(game, nullptr);
    auto& inGame = Engine::World::Get().CreateObject("Player", game).AddComponent<Listener>();
    Halvo::InputController& input = *shell.Input();
    input.OnJump().Add(&inGame, &Listener::Jump);
    Engine::InputActionContext press{Engine::InputActionPhase::Performed, glm::vec2(1, 0), nullptr};

    shell.OpenHomeMenu(true);
    Frames(1);
    // The interface takes the press first and closes the menu; the hub hears it within the frame.
    shell.CloseHomeMenu();
    ASSERT_FALSE(shell.HomeMenuOpen());
    // No frame may run between closing the menu and this call. The hub still counts the press as
    // the menu's for the rest of that frame, and a frame in between would turn it into an ordinary
    // press for the game.
    input.Jump(press);
    EXPECT_TRUE(inGame.presses.empty()) << "the press that closed the menu was the menu's";
    Frames(2);
    input.Jump(press);
    EXPECT_EQ(inGame.presses.size(), 1u) << "the next press is the game's";
}

TEST_F(ShellFixture, APinchEndsWhenTheFingerLiftsOrTheMenuCloses) {
    HalvoController& shell = Boot();
    Halvo::InputController& input = *shell.Input();
    input.ZoomStart();
    EXPECT_FALSE(input.Pinching());  // The menu is closed: no pinch.
    shell.OpenHomeMenu(true);
    input.ZoomStart();
    Frames(2);
    EXPECT_TRUE(input.Pinching());
    input.ZoomEnd();
    // The end of the pinch shows after the next frame, so it is not checked straight after
    // ZoomEnd.
    Frames(1);
    EXPECT_FALSE(input.Pinching());
    EXPECT_EQ(input.TouchZoom(), 0);
}

TEST_F(ShellFixture, WalletLinksWriteTheirChainAndAlwaysRefreshThePage) {
    HalvoController& shell = Boot();
    SignInLocally();
    auto* wallet = Find("Wallet").GetComponent<Halvo::AccountWallet>();
    ASSERT_NE(wallet, nullptr);
    wallet->OpenWalletScreen();
    struct Case {
        // Points at the one field of the record that the chain should write. It is null for EOS,
        // where the record must stay exactly as it was.
        NFT::Chain chain;
        std::string Saving::AccountData::*field;
    };
    for (Case c :
         {Case{NFT::Chain::Wax, &Saving::AccountData::waxWallet},
          Case{NFT::Chain::Tezos, &Saving::AccountData::tezWallet},
          Case{NFT::Chain::ImmutableX, &Saving::AccountData::imxWallet}, Case{NFT::Chain::EOS, nullptr}}) {
        // Puts the page into its waiting state, so that the end of the waiting shows that
        // SetWallet refreshed it, even for a chain that stores nothing.
        wallet->GetWaxWallet();
        ASSERT_TRUE(wallet->Loading());
        Saving::AccountData before = *Saving::SaveManager::SettingsSave()->_user;
        shell.SetWallet(c.chain, "addr.wam");
        EXPECT_FALSE(wallet->Loading()) << int(c.chain);
        Saving::AccountData after = *Saving::SaveManager::SettingsSave()->_user;
        if (c.field) {
            EXPECT_EQ(after.*(c.field), "addr.wam");
            // Puts the expected change back to its old value, so that the comparison of the whole
            // records below fails if any other field was written.
            after.*(c.field) = before.*(c.field);
        }
        EXPECT_EQ(Engine::ToJson(after), Engine::ToJson(before)) << int(c.chain);
    }
}
