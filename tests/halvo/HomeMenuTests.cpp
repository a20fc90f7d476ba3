// The home menu over the handheld's content: both carousels, the settings page and back on the
// account and wallet pages.
#include "ShellFixture.h"
#include "account/kestrane/AccountRecords.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "halvo/faceplates/ConsoleController.h"
#include "halvo/home/AccountWallet.h"
#include "halvo/home/AccountWizards.h"
#include "halvo/home/Carousels.h"
#include "halvo/home/HomeAccountScreen.h"
#include "halvo/home/HomeController.h"
#include "halvo/home/HomeSettingsScreen.h"

using namespace ShellTesting;
using Engine::Preferences;
using Halvo::HalvoController;

namespace {

// Returns the first component of this type met on the walk through the world; a second one would
// go unnoticed. The loaded scene must hold at least one.
template <class T>
T& Only() {
    T* found = nullptr;
    Engine::World::Get().ForEachObject([&](Engine::Object& o) {
        if (!found) found = o.GetComponent<T>();
    });
    EXPECT_NE(found, nullptr);
    return *found;
}

struct HomeMenuTest : ShellFixture {
    HalvoController* shell = nullptr;
    void SetUp() override {
        // The base SetUp comes first: it registers the content types and sets the environment that
        // Boot relies on.
        ShellFixture::SetUp();
        shell = &Boot();
        PastIntro();  // No choice: the menu is open.
    }
    // Raises the event directly, down and then up, with no input device involved. The frame
    // afterwards lets the menu finish what the press began.
    void Press(Engine::Event<bool>& event) {
        event.Raise(true);
        event.Raise(false);
        Frames(1);
    }
    void Stick(float x) {
        shell->Input()->OnMove().Raise({x, 0});
        Frames(15);  // Past the repeat delay.
    }
};

}  // namespace

TEST_F(HomeMenuTest, TheCartridgeCarouselStepsAroundAndConfirmingOnlyChooses) {
    auto& selector = Only<Halvo::CartridgeSelector>();
    shell->Home()->TriggerCartridgeSelect(true);
    Frames(1);
    EXPECT_EQ(shell->Cam()->GetObject().Position(), glm::vec3(0, -8, -20));
    auto& slots = selector.Objects();
    ASSERT_TRUE(slots[0] && slots[1] && slots[2]);
    // The middle slot, index 1, holds the current cartridge; slots 0 and 2 are its neighbours on
    // the left and right.
    EXPECT_EQ(slots[1]->Position(), glm::vec3(0, -12, 0));
    // A stored -1 opens at the first cartridge: nothing to its left.
    EXPECT_EQ(selector.CurrentIndex(), 0);
    EXPECT_FALSE(slots[0]->ActiveSelf());
    EXPECT_TRUE(slots[2]->ActiveSelf());
    // With two cartridges the step left from index 0 wraps to index 1. Nothing lies to the right
    // of the last one, so now slot 2 is hidden and slot 0 is shown.
    Stick(-1);  // Steps round to the last.
    EXPECT_EQ(selector.CurrentIndex(), 1);
    EXPECT_TRUE(slots[0]->ActiveSelf());
    EXPECT_FALSE(slots[2]->ActiveSelf());
    // One step right from index 1 wraps to 0. Had the second raise counted as well, the index
    // would be back at 1, so the check below tells the two apart.
    shell->Input()->OnMove().Raise({1, 0});
    shell->Input()->OnMove().Raise({1, 0});  // Within the delay: ignored.
    Frames(15);
    EXPECT_EQ(selector.CurrentIndex(), 0);

    Press(shell->Input()->OnJump());
    // The fallback of -5 is neither a valid index nor the stored "no choice" of -1, so a missing
    // key cannot pass for a result.
    EXPECT_EQ(Preferences::GetInt(HalvoController::CartridgeKey, -5), 0);
    EXPECT_EQ(shell->Cartridge()->Game(), nullptr);
    Frames(2);
    EXPECT_FALSE(selector.Objects()[1]);
    EXPECT_TRUE(shell->HomeMenuOpen());
    // Leaving the carousel gives the camera back to the zoom setting: -13.5 is halfway between the
    // farthest place, -20, and the nearest, -7.
    EXPECT_EQ(shell->Cam()->GetObject().Position().z, -13.5f);
}

// The fixture's file host refuses every connection, so no faceplate list arrives and the carousel
// has no entries. Stepping and confirming must cope with that and store no choice.
TEST_F(HomeMenuTest, AnEmptyFaceplateCarouselShowsNothingAndCanBeLeft) {
    auto& selector = Only<Halvo::FaceplateSelector>();
    shell->Home()->TriggerFaceplateSelect(true);
    Frames(1);
    for (auto& slot : selector.Objects()) EXPECT_FALSE(slot);
    Stick(1);
    Press(shell->Input()->OnJump());  // Nothing to take.
    EXPECT_FALSE(Preferences::HasKey("Faceplate"));
    // Run is the back button in the menus, while Jump confirms.
    Press(shell->Input()->OnRun());
    Frames(1);
    EXPECT_FALSE(selector.GetObject().ActiveSelf());
    EXPECT_TRUE(shell->Console()->GetObject().Find("Model")->ActiveSelf());
    // Stepping after it closed reaches nobody.
    shell->Input()->OnMove().Raise({1, 0});
    EXPECT_EQ(selector.CurrentIndex(), 0);
}

TEST_F(HomeMenuTest, SettingsStoreTheirValuesAndBackClosesThePageThenTheScreen) {
    auto& settings = Only<Halvo::HomeSettingsScreen>();
    shell->Home()->TriggerSettingsMenu(true);
    ASSERT_TRUE(settings.GetObject().ActiveSelf());
    struct Volume {
        float slider, stored;
        const char* label;
    };
    // The slider runs from 0 to 10 and a tenth of it is stored, except that 0 is stored as 0.0001,
    // which still reads "0%". The value 1.25 becomes 0.125, and its 12.5 percent is shown as
    // "12%".
    for (Volume v : {Volume{0, 0.0001f, "0%"}, Volume{10, 1, "100%"}, Volume{1.25f, 0.125f, "12%"}}) {
        settings.SetMasterAudioLevel(v.slider);
        EXPECT_FLOAT_EQ(Preferences::GetFloat("MasterVolume"), v.stored);
        EXPECT_EQ(Halvo::HomeSettingsScreen::PercentText(v.stored), v.label);
    }
    // The tilt is kept in whole steps, so 8.5 is stored as 8. The text shows ten for each step,
    // hence "80".
    settings.SetVisualPitch(8.5f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(HalvoController::PitchKey), 8);
    EXPECT_EQ(Halvo::HomeSettingsScreen::TiltText(8), "80");
    // The camera moves within the call, with no frame run in between.
    settings.SetVisualZoom(1);
    EXPECT_FLOAT_EQ(shell->Cam()->GetObject().Position().z, -7);

    settings.OpenAudio(true);
    Engine::Object* audio = settings.GetObject().Find("Audio");
    ASSERT_TRUE(audio && audio->ActiveSelf());
    // Each press of back undoes one layer only: first the open Audio page, then the settings
    // screen, which brings the main menu back.
    Press(shell->Input()->OnRun());
    EXPECT_FALSE(audio->ActiveSelf());
    EXPECT_TRUE(settings.GetObject().ActiveSelf());
    Press(shell->Input()->OnRun());
    EXPECT_FALSE(settings.GetObject().ActiveSelf());
    EXPECT_TRUE(shell->Home()->GetObject().Find("Menu/Main")->ActiveSelf());
}

// Back takes the innermost thing first. A waiting wallet request is given up while its page stays,
// the next press closes the page, and the account screen below remains; the sign-up error and its
// page follow the same order.
TEST_F(HomeMenuTest, BackDismissesTheWaitingWalletAndTheSignUpError) {
    auto& account = Only<Halvo::HomeAccountScreen>();
    auto& wallet = Only<Halvo::AccountWallet>();
    auto& signup = Only<Halvo::AccountSignUp>();
    shell->Home()->TriggerAccountMenu(true);
    account.StartWalletFetch();
    wallet.GetWaxWallet();  // No provider ever answers.
    ASSERT_TRUE(wallet.Loading());
    Press(shell->Input()->OnRun());
    EXPECT_FALSE(wallet.Loading());
    EXPECT_TRUE(wallet.GetObject().ActiveSelf());
    Press(shell->Input()->OnRun());
    EXPECT_FALSE(wallet.GetObject().ActiveSelf());
    EXPECT_TRUE(account.GetObject().ActiveSelf());

    account.StartSignup();
    // Called directly in place of a server's answer, so the error panel opens without any request.
    signup.SignupFailed(Kestrane::ErrorResponse("409", "taken"));
    Engine::Object* error = signup.GetObject().Find("Error");
    ASSERT_TRUE(error && error->ActiveSelf());
    Press(shell->Input()->OnRun());
    EXPECT_FALSE(error->ActiveSelf());
    EXPECT_TRUE(signup.GetObject().ActiveSelf());
    Press(shell->Input()->OnRun());
    EXPECT_FALSE(signup.GetObject().ActiveSelf());
    Press(shell->Input()->OnRun());
    EXPECT_FALSE(account.GetObject().ActiveSelf());
}

TEST_F(ShellFixture, TheWalletPageWorksInTheGameWithoutAShell) {
    Engine::World::Get().LoadSceneNow("Test");
    setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
    auto& root = Engine::World::Get().CreateObject("Account Canvas");
    root.AddComponent<Engine::RectTransform>();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    // The save manager has to exist before SignInLocally, which does nothing without a settings
    // record, and the line after it reads the user straight from that record.
    auto& store = Engine::World::Get().CreateObject("Store").AddComponent<Saving::SaveManager>();
    (void)store;
    SignInLocally();
    // Set after the sign-in, because SignInLocally replaces the whole user record and would wipe
    // the name.
    Saving::SaveManager::SettingsSave()->_user->waxWallet = "tamsin.wam";
    Halvo::AccountWallet* wallet = Halvo::AccountWallet::OpenIn(root);
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(Halvo::AccountWallet::OpenIn(root), wallet);  // Opening again reuses the page.
    Engine::Object* check = wallet->GetObject().Find("Wax Check");
    ASSERT_TRUE(check && check->ActiveSelf());
    wallet->GetWaxWallet();
    EXPECT_TRUE(wallet->Loading());
    // Here the canvas's own Cancel takes the part of the shell's back button, with the same two
    // steps: the first call ends the waiting, the second closes the page.
    canvas.Cancel();
    EXPECT_FALSE(wallet->Loading());
    canvas.Cancel();
    // The page is looked for only after a frame, so that its removal from the canvas can take
    // effect.
    Frames(1);
    EXPECT_EQ(root.GetComponentInChildren<Halvo::AccountWallet>(true), nullptr);
}
