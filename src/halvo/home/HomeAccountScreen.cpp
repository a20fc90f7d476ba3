/*
 * Switches the account page between its signed-in and signed-out views and routes the run button
 * through whatever is open on top of it. OpenScreen turns the object on and lets SetAccountScreen
 * choose the view from the login state; the Start methods then open a wizard or the wallet page.
 * DoClose is subscribed to the input hub while the screen is enabled and undoes one layer per
 * press, ending in OpenScreen(false), which hands the menu back to HomeController.
 */
#include "halvo/home/HomeAccountScreen.h"

#include "account/kestrane/VelkariApi.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "foundation/saving/SaveManager.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/home/AccountWallet.h"
#include "halvo/home/AccountWizards.h"
#include "halvo/home/HomeController.h"

namespace Halvo {
namespace {

// A reference that yields no object is skipped, so callers need no check of their own.
void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// True for an empty text as well as for one of only spaces, tabs or line breaks, so a wallet
// stored as two spaces gets no icon.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Reads the page's own active flag. A missing page counts as closed, which is why DoClose can use
// the reference directly after a true result.
template <class T>
bool Open(const Engine::Ref<T>& page) {
    auto* p = page.Get();
    return p && p->GetObject().ActiveSelf();
}

InputController* Hub() {
    auto* shell = HalvoController::Instance.Get();
    return shell ? shell->Input() : nullptr;
}

}  // namespace

void HomeAccountScreen::Describe(Engine::Schema<HomeAccountScreen>& type) {
    using A = HomeAccountScreen;
    type.Field("_usernameText", &A::_usernameText)
        .Field("_accountUserPage", &A::_accountUserPage)
        .Field("_noAccountScreen", &A::_noAccountScreen)
        .Field("_eventAccount", &A::_eventAccount)
        .Field("_eventNoAccount", &A::_eventNoAccount)
        .Field("_waxIcon", &A::_waxIcon)
        .Field("_ethIcon", &A::_ethIcon)
        .Field("_tezIcon", &A::_tezIcon)
        .Field("_homeScreen", &A::_homeScreen)
        .Field("_accountLogin", &A::_accountLogin)
        .Field("_accountSignup", &A::_accountSignup)
        .Field("_accountWallet", &A::_accountWallet)
        .Field("_walletSelectionButton", &A::_walletSelectionButton)
        .Operation("OpenScreen", &A::OpenScreen)
        .Operation("StartLogin", &A::StartLogin)
        .Operation("StartSignup", &A::StartSignup)
        .Operation("StartWalletFetch", &A::StartWalletFetch)
        .Operation("Logout", &A::Logout);
}

// OnDisable must remove the same object and method that are added here, or a disabled screen would
// go on receiving presses.
void HomeAccountScreen::OnEnable() {
    if (auto* hub = Hub()) hub->OnRun().Add(this, &HomeAccountScreen::DoClose);
}

void HomeAccountScreen::OnDisable() {
    if (auto* hub = Hub()) hub->OnRun().Remove(this, &HomeAccountScreen::DoClose);
}

// Closing leaves the focus to TriggerAccountMenu(false), which shows the main menu and selects its
// widget. That call does not come back here, so the two methods do not loop.
void HomeAccountScreen::OpenScreen(bool open) {
    GetObject().SetActive(open);
    auto* home = _homeScreen.Get();
    if (open) {
        if (home) home->PlaySelect();
        SetAccountScreen();
    } else if (home) {
        home->TriggerAccountMenu(false);
    }
}

// A missing shell or api counts as signed out.
void HomeAccountScreen::SetAccountScreen() {
    auto* shell = HalvoController::Instance.Get();
    auto* api = shell ? shell->Api() : nullptr;
    if (api && api->IsLoggedIn()) {
        Show(_accountUserPage, true);
        HomeController::Select(_eventAccount);
        auto* settings = Saving::SaveManager::SettingsSave();
        // The login state comes from the api but the name and wallets from the settings save, so a
        // login without a saved user hides all three icons and empties the name.
        const Saving::AccountData* user = settings && settings->_user ? &*settings->_user : nullptr;
        Show(_waxIcon, user && !Blank(user->waxWallet));
        Show(_ethIcon, user && !Blank(user->ethWallet));
        Show(_tezIcon, user && !Blank(user->tezWallet));
        if (auto* label = _usernameText.Get()) {
            label->SetLiteral(true);
            label->SetText(user ? user->userName : std::string());
        }
        Show(_walletSelectionButton, false);
    } else {
        Show(_accountUserPage, false);
        Show(_noAccountScreen, true);
        HomeController::Select(_eventNoAccount);
        // The main menu's greeting is rewritten as well, so it does not go on naming a user who
        // has signed out.
        if (auto* home = _homeScreen.Get()) home->SetUsernameText();
    }
}

void HomeAccountScreen::StartLogin() {
    if (auto* login = _accountLogin.Get()) login->StartLogin();
    Show(_noAccountScreen, false);
    if (auto* home = _homeScreen.Get()) home->PlaySelect();
}

void HomeAccountScreen::StartSignup() {
    if (auto* signup = _accountSignup.Get()) signup->StartSignup();
    Show(_noAccountScreen, false);
    if (auto* home = _homeScreen.Get()) home->PlaySelect();
}

void HomeAccountScreen::StartWalletFetch() {
    if (auto* wallet = _accountWallet.Get()) wallet->OpenWalletScreen();
    if (auto* home = _homeScreen.Get()) home->PlaySelect();
}

// The view is chosen from what IsLoggedIn reports right after StartLogout.
void HomeAccountScreen::Logout() {
    auto* shell = HalvoController::Instance.Get();
    if (auto* api = shell ? shell->Api() : nullptr) api->StartLogout();
    SetAccountScreen();
    if (auto* home = _homeScreen.Get()) home->PlayBack();
}

void HomeAccountScreen::WalletReceived() {
    if (auto* wallet = _accountWallet.Get()) wallet->WalletReceived();
}

// Wallet, sign-up and login are tested in that order and each match returns, so one press leaves
// one layer. OpenScreen(false) is reached only when none of the three is open.
void HomeAccountScreen::DoClose(bool started) {
    if (!started || !GetObject().ActiveInHierarchy()) return;
    if (Engine::EventSystem::Editing()) return;  // Typing (a capital's shift) is not back.
    if (Open(_accountWallet)) {
        _accountWallet->Back(true);
        return;
    }
    auto* home = _homeScreen.Get();
    if (Open(_accountSignup)) {
        if (home) home->PlayBack();
        _accountSignup->Back();
        return;
    }
    if (Open(_accountLogin)) {
        if (home) home->PlayBack();
        _accountLogin->Back();
        return;
    }
    if (home) home->PlayBack();
    OpenScreen(false);
}

}  // namespace Halvo
