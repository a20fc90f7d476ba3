#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Halvo {

/// The linked-wallets page: shows the addresses of the local settings record and asks for a WAX
/// wallet. It works inside the handheld's home menu and, without a shell, inside the game, where
/// the interface's cancel is its back. Back dismisses the loading page, which otherwise waits for
/// a provider that may never answer, then the page.
class AccountWallet : public Engine::Component {
public:
    static void Describe(Engine::Schema<AccountWallet>& type);
    /// The page's object template, for hosts that open it on their own canvas.
    static constexpr const char* TemplateKey = "halvo/wallet_page";

    /// Opens the page under an interface object of the game, making it there first when it is
    /// not there yet; closing it then destroys it.
    static AccountWallet* OpenIn(Engine::Object& parent);

    void OpenWalletScreen();
    void RefreshWallets();
    void GetWaxWallet();
    void GetAnchorWallet();
    void WalletReceived();
    void OpenWaxWallets();
    void CloseWaxWallets();
    void GetEthWallet() {}
    void GetTezWallet() {}
    void Back(bool started);
    void CloseWalletScreen();
    bool Loading() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void AskForWax(int provider);
    void Join(bool on);

    Engine::Ref<Engine::Label> _waxWalletText, _ethWalletText, _tezWalletText;
    Engine::Ref<Engine::Object> _waxCheck, _ethCheck, _tezCheck;
    Engine::Ref<Engine::Object> _walletLoadingScreen;
    Engine::Ref<Engine::Object> _waxWallets;
    Engine::Ref<Engine::Selectable> _eventWallet, _eventFetching;
    Engine::Ref<Engine::Selectable> _returnTo;  ///< Selected when the page closes.
    bool _ownedByHost = false;                  ///< Made by OpenIn: closing destroys it.
};

}  // namespace Halvo
