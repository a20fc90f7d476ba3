#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextField.h"

namespace Kestrane {
struct ErrorResponse;
}

namespace Halvo {

class HomeAccountScreen;

/// The sign-in wizard of the account screen: user name, password, overview.
class AccountLogin : public Engine::Component {
public:
    static void Describe(Engine::Schema<AccountLogin>& type);

    void StartLogin();
    void UsernameEdited();
    void PasswordEdited();
    void Login();
    void LoginComplete();
    void LoginFailed(const Kestrane::ErrorResponse& error);
    void CloseFailedLogin();
    /// Back: dismisses the error page, else leaves the wizard.
    void Back();

private:
    Engine::Ref<Engine::TextField> _userInput, _passInput;
    Engine::Ref<Engine::Object> _usernameScreen, _passwordScreen, _overviewScreen, _loginLoadingScreen,
        _loginErrorScreen;
    Engine::Ref<Engine::Label> _loginErrorText;
    Engine::Ref<HomeAccountScreen> _accountScreen;
    Engine::Ref<Engine::Selectable> _eventUsername, _eventPassword, _eventLogin, _eventLoginFailed;
};

/// The sign-up wizard of the account screen: user name, e-mail, password, overview.
class AccountSignUp : public Engine::Component {
public:
    static void Describe(Engine::Schema<AccountSignUp>& type);

    void StartSignup();
    void UsernameEdited();
    void EmailEdited();
    void PasswordEdited();
    void Signup();
    void SignupComplete();
    void SignupFailed(const Kestrane::ErrorResponse& error);
    /// Back: dismisses the error page, else leaves the wizard.
    void Back();

private:
    Engine::Ref<Engine::TextField> _userInput, _emailInput, _passInput;
    Engine::Ref<Engine::Object> _usernameScreen, _emailScreen, _passwordScreen, _overviewScreen,
        _signupLoadingScreen, _signupErrorScreen;
    Engine::Ref<Engine::Label> _signupErrorText;
    Engine::Ref<HomeAccountScreen> _accountScreen;
    Engine::Ref<Engine::Selectable> _eventUsername, _eventEmail, _eventPassword, _eventLogin,
        _eventSignupFailed;
};

}  // namespace Halvo
