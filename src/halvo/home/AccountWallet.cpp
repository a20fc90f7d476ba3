/*
 * Runs the linked-wallets page: it copies three addresses from the settings record into labels and
 * check marks, and passes requests for a WAX wallet to the shell. A request puts up the loading
 * page, and WalletReceived, Back or closing the page takes it down. With a shell present the
 * cancel event is left alone; without one the page listens to its canvas while it is enabled.
 * Focus moves along with each of these changes.
 */
#include "halvo/home/AccountWallet.h"

#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/saving/SaveManager.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/home/HomeController.h"

namespace Halvo {
namespace {

// An empty text is blank as well, because the search then also ends in npos.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

HomeController* ShellHome() {
    auto* shell = HalvoController::Instance.Get();
    return shell ? shell->Home() : nullptr;
}

}  // namespace

void AccountWallet::Describe(Engine::Schema<AccountWallet>& type) {
    using W = AccountWallet;
    type.Field("_waxWalletText", &W::_waxWalletText)
        .Field("_ethWalletText", &W::_ethWalletText)
        .Field("_tezWalletText", &W::_tezWalletText)
        .Field("_waxCheck", &W::_waxCheck)
        .Field("_ethCheck", &W::_ethCheck)
        .Field("_tezCheck", &W::_tezCheck)
        .Field("_walletLoadingScreen", &W::_walletLoadingScreen)
        .Field("_waxWallets", &W::_waxWallets)
        .Field("_eventWallet", &W::_eventWallet)
        .Field("_eventFetching", &W::_eventFetching)
        .Field("_returnTo", &W::_returnTo)
        .Operation("OpenWalletScreen", &W::OpenWalletScreen)
        .Operation("GetWaxWallet", &W::GetWaxWallet)
        .Operation("GetAnchorWallet", &W::GetAnchorWallet)
        .Operation("OpenWaxWallets", &W::OpenWaxWallets)
        .Operation("CloseWaxWallets", &W::CloseWaxWallets)
        .Operation("GetEthWallet", &W::GetEthWallet)
        .Operation("GetTezWallet", &W::GetTezWallet)
        .Operation("CloseWalletScreen", &W::CloseWalletScreen);
}

AccountWallet* AccountWallet::OpenIn(Engine::Object& parent) {
    auto* wallet = parent.GetComponentInChildren<AccountWallet>(true);
    // A page already marked destroyed counts as absent, so reopening soon after a close makes a
    // new one.
    if (!wallet || wallet->IsDestroyed()) {
        Engine::Object& page = Engine::Content::Instantiate(TemplateKey, &parent);
        wallet = page.GetComponentInChildren<AccountWallet>(true);
    }
    if (!wallet) return nullptr;
    // This is set for a page that was found as well as for one just made, so CloseWalletScreen
    // destroys either.
    wallet->_ownedByHost = true;
    wallet->OpenWalletScreen();
    return wallet;
}

void AccountWallet::OnEnable() { Join(true); }
void AccountWallet::OnDisable() { Join(false); }

void AccountWallet::Join(bool on) {
    // In the home menu the account screen passes back on; in the game the interface's cancel
    // (Escape, the pad's B) is back.
    if (HalvoController::Instance) return;
    auto* canvas = GetObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas) return;
    if (on)
        canvas->OnCancel().Add(this, [this] { Back(true); });
    else
        canvas->OnCancel().RemoveAll(this);
}

void AccountWallet::OpenWalletScreen() {
    GetObject().SetActive(true);
    HomeController::Select(_eventWallet);
    RefreshWallets();
}

void AccountWallet::RefreshWallets() {
    // The record or its user may be absent; then the three rows show no address and no check mark.
    auto* settings = Saving::SaveManager::SettingsSave();
    const Saving::AccountData* user = settings && settings->_user ? &*settings->_user : nullptr;
    // The pointer to member lets one lambda fill a row for any of the three address fields. An
    // address of spaces only is treated like an empty one.
    auto show = [&](const std::string Saving::AccountData::*field, const Engine::Ref<Engine::Object>& check,
                    const Engine::Ref<Engine::Label>& label) {
        std::string address = user ? user->*field : std::string();
        Show(check, user && !Blank(address));
        if (auto* l = label.Get()) {
            l->SetLiteral(true);
            l->SetText(user && !Blank(address) ? address : std::string());
        }
    };
    show(&Saving::AccountData::waxWallet, _waxCheck, _waxWalletText);
    show(&Saving::AccountData::ethWallet, _ethCheck, _ethWalletText);
    show(&Saving::AccountData::tezWallet, _tezCheck, _tezWalletText);
}

// The provider number goes to the shell unchanged: 0 from GetWaxWallet, 1 from GetAnchorWallet.
void AccountWallet::AskForWax(int provider) {
    if (auto* shell = HalvoController::Instance.Get()) shell->GetWallet(NFT::Chain::Wax, provider);
    Show(_walletLoadingScreen, true);
    HomeController::Select(_eventFetching);
}

void AccountWallet::GetWaxWallet() { AskForWax(0); }
void AccountWallet::GetAnchorWallet() { AskForWax(1); }

// The new address has to be in the settings record before this call, because RefreshWallets reads
// it from there and nothing is passed in.
void AccountWallet::WalletReceived() {
    Show(_walletLoadingScreen, false);
    HomeController::Select(_eventWallet);
    CloseWaxWallets();
    RefreshWallets();
}

void AccountWallet::OpenWaxWallets() {}

void AccountWallet::CloseWaxWallets() {
    Show(_waxWallets, false);
    HomeController::Select(_eventWallet);
}

// A page without a loading object counts as not loading, so Back then closes it at the first
// press.
bool AccountWallet::Loading() const {
    auto* loading = _walletLoadingScreen.Get();
    return loading && loading->ActiveSelf();
}

void AccountWallet::Back(bool started) {
    if (!started || !GetObject().ActiveInHierarchy()) return;
    if (Engine::EventSystem::Editing()) return;  // Typing (a capital's shift) is not back.
    if (auto* home = ShellHome()) home->PlayBack();
    // With the loading page up, the first press only hides that page and the wallet page stays; a
    // second press closes it.
    if (Loading()) {
        Show(_walletLoadingScreen, false);
        HomeController::Select(_eventWallet);
        return;
    }
    CloseWalletScreen();
}

void AccountWallet::CloseWalletScreen() {
    Show(_walletLoadingScreen, false);
    GetObject().SetActive(false);
    HomeController::Select(_returnTo);
    // Destroying comes last, since the lines above still use this component's object and its
    // references.
    if (_ownedByHost) Engine::World::Get().Destroy(GetObject());
}

}  // namespace Halvo
