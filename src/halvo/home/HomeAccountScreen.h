#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Halvo {

class AccountLogin;
class AccountSignUp;
class AccountWallet;
class HomeController;

/// The account page of the home menu: the signed-in page with the linked wallets' icons, or the
/// signed-out page with the sign-in and sign-up wizards. Back leaves the innermost open page.
class HomeAccountScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<HomeAccountScreen>& type);

    void OpenScreen(bool open);
    void SetAccountScreen();
    void StartLogin();
    void StartSignup();
    void StartWalletFetch();
    void Logout();
    void WalletReceived();
    void DoClose(bool started);
    HomeController* Home() const { return _homeScreen.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Label> _usernameText;
    Engine::Ref<Engine::Object> _accountUserPage, _noAccountScreen;
    Engine::Ref<Engine::Selectable> _eventAccount, _eventNoAccount;
    Engine::Ref<Engine::Object> _waxIcon, _ethIcon, _tezIcon;
    Engine::Ref<HomeController> _homeScreen;
    Engine::Ref<AccountLogin> _accountLogin;
    Engine::Ref<AccountSignUp> _accountSignup;
    Engine::Ref<AccountWallet> _accountWallet;
    Engine::Ref<Engine::Object> _walletSelectionButton;
};

}  // namespace Halvo
