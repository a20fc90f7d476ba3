#pragma once
#include <functional>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/tasks/Task.h"
#include "game/ui/account/LoginState.h"

namespace Engine {
class Label;
class Object;
class TextField;
class Toggle;
}  // namespace Engine
namespace Kestrane {
class VelkariApi;
struct ErrorResponse;
}  // namespace Kestrane

namespace Morvanthel {

class AccountErrors;

/// The title's account dialog: it waits for the automatic sign-in at start, then closes or
/// shows the sign-in panel, and offers sign-in with remember-me, sign-up with its input check,
/// the verification code, password recovery in two steps, the signed-in account page and
/// sign-out. It drives the game manager's account client; every panel is a scene object.
class AccountUI : public Engine::Component {
public:
    static void Describe(Engine::Schema<AccountUI>& type);

    /// Fills the account page's wallet area when the page opens; set by the code that owns wallet
    /// screens. Without one the area shows its designer text.
    using WalletPageOpener = std::function<void(Engine::Object& walletArea, Kestrane::VelkariApi* api)>;
    static void SetWalletPageOpener(WalletPageOpener opener) { _walletPageOpener = std::move(opener); }

    LoginState State() const { return _loginState; }
    /// Raised after a sign-in (or a successful sign-up) through this dialog, and after a sign-out.
    Engine::Event<>& OnLoginEvent() { return _onLogin; }
    Engine::Event<>& OnLogoutEvent() { return _onLogout; }
    bool IsInputVerified() const { return _isInputVerified; }

    void Init();
    void ClearInputs();
    void StartLogin();
    void PopulateAccountScreen();
    void OpenAccountScreen();
    void CloseAccountScreen();
    void StartRegister();
    /// From the sign-up panel back to the sign-in panel.
    void BackToLogin();
    void Login();
    void LoginComplete();
    void SetError();
    void VerifyInput();
    void Signup();
    void SignupComplete();
    void OnVerify();
    void VerificationComplete();
    void OpenPasswordReset();
    void CancelPasswordReset();
    void OnResetPassword();
    void ResetPasswordComplete();
    void OnSendResetPassword();
    void NewPasswordSet();
    void StartLogout();
    /// From the sign-out question back to the account page.
    void CancelLogout();
    void OnLogout();

    static constexpr const char* LoginFailedTitle = "Login Failed";
    static constexpr const char* SignupFailedTitle = "Signup Failed";
    static constexpr const char* VerificationFailedTitle = "Verification Failed";
    static constexpr const char* RecoveryFailedTitle = "Recovery Failed";
    static constexpr const char* LoadingProgressText = "Loading your progress...";

protected:
    void Awake() override;

private:
    Engine::Task<void> DoStartUpLogin();
    Engine::Task<void> ShowLoginWhenSignedIn();
    Engine::Task<void> ShowProgress();
    void ShowVerificationPanel();
    /// The retry of a failed first recovery step: the e-mail panel again, the state left at Error.
    void ShowRecoveryPanel();
    /// Hides every panel of the dialog, so that the one shown next stands alone.
    void HidePanels();
    /// A failure handler: the popup with the server's words and a retry on closing.
    std::function<void(const Kestrane::ErrorResponse&)> FailureHandler(const char* title,
                                                                       void (AccountUI::*retry)());
    void Show(const Engine::Ref<Engine::Object>& panel, bool shown);
    std::string TextOf(const Engine::Ref<Engine::TextField>& field) const;
    bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) const;
    bool SignedIn() const;
    /// Tells the listeners of a sign-in, and loads the progress when this dialog is the one to.
    void RaiseLogin();

    Engine::Ref<Engine::TextField> _userInput;
    Engine::Ref<Engine::TextField> _passInput;
    Engine::Ref<Engine::Object> _loginScreen;
    Engine::Ref<Engine::Object> _loginLoadingScreen;
    Engine::Ref<Engine::Toggle> _rememberMe;
    Engine::Ref<Engine::TextField> _signUpUserInput;
    Engine::Ref<Engine::TextField> _signUpEmailInput;
    Engine::Ref<Engine::TextField> _signUpPassInput;
    Engine::Ref<Engine::TextField> _signUpPassConfirmInput;
    Engine::Ref<Engine::Object> _signUpScreen;
    Engine::Ref<Engine::Toggle> _signUpRememberMe;
    Engine::Ref<Engine::Object> _logoutScreen;
    Engine::Ref<Engine::Object> _verificationPanel;
    Engine::Ref<Engine::TextField> _verificationCode;
    Engine::Ref<Engine::Object> _forgotPasswordPanel;
    Engine::Ref<Engine::TextField> _emailInput;
    Engine::Ref<Engine::TextField> _resetHashInput;
    Engine::Ref<Engine::TextField> _resetPassInput;
    Engine::Ref<Engine::TextField> _resetPassConfirmInput;
    Engine::Ref<Engine::Object> _resetPassRequestPanel;
    Engine::Ref<AccountErrors> _accountErrors;
    Engine::Ref<Engine::Object> _usernameVerified;
    Engine::Ref<Engine::Object> _emailVerified;
    Engine::Ref<Engine::Object> _passwordVerified;
    Engine::Ref<Engine::Object> _passwordMatchVerified;
    Engine::Ref<Engine::Label> _passwordErrorText;
    Engine::Ref<Engine::Object> _passwordError;
    Engine::Ref<Engine::Object> _passwordMatchError;
    Engine::Ref<Engine::Object> _accountScreen;
    Engine::Ref<Engine::Label> _accountName;   ///< On the account page: who is signed in.
    Engine::Ref<Engine::Label> _progressText;  ///< On the account page: the loaded progress.
    Engine::Ref<Engine::Object> _walletArea;   ///< On the account page: filled by the wallet opener.
    bool _showSignInAtLaunch = false;
    /// Loads the new session's progress itself on a sign-in, where no title screen does.
    bool _loadsProgress = false;
    bool _isInputVerified = false;
    Engine::Ref<Kestrane::VelkariApi> _api;
    LoginState _loginState = LoginState::Startup;
    Engine::Event<> _onLogin;
    Engine::Event<> _onLogout;
    bool _waitingForSignIn = false;

    static inline WalletPageOpener _walletPageOpener;
};

}  // namespace Morvanthel
