/*
 * Steps the account screen through signing in and signing up. Each wizard shows one page at a
 * time: an Edited step hides its page, shows the next and moves the focus, and the typed text
 * stays in the fields until Login or Signup reads it. The request goes to the shell's api, and one
 * of two callbacks carries on from there. Success refreshes the account screen, hides the wizard
 * and updates the name in the home menu; failure shows an error page, which Back or a button
 * dismisses.
 */
#include "halvo/home/AccountWizards.h"

#include "account/kestrane/VelkariApi.h"
#include "engine/scene/Object.h"
#include "halvo/core/HalvoController.h"
#include "halvo/home/HomeAccountScreen.h"
#include "halvo/home/HomeController.h"

namespace Halvo {
namespace {

void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// A missing object counts as hidden, so Back goes on to its next check.
bool Shown(const Engine::Ref<Engine::Object>& object) {
    auto* o = object.Get();
    return o && o->ActiveSelf();
}

std::string TextOf(const Engine::Ref<Engine::TextField>& field) {
    auto* f = field.Get();
    return f ? f->Text() : std::string();
}

// Null without a shell; callers test the result before using it.
Kestrane::VelkariApi* Api() {
    auto* shell = HalvoController::Instance.Get();
    return shell ? shell->Api() : nullptr;
}

HomeController* HomeOf(const Engine::Ref<HomeAccountScreen>& screen) {
    auto* s = screen.Get();
    return s ? s->Home() : nullptr;
}

// Plays nothing when the account screen or its home menu is missing.
void Sound(const Engine::Ref<HomeAccountScreen>& screen, bool back) {
    if (auto* home = HomeOf(screen)) back ? home->PlayBack() : home->PlaySelect();
}

/// Back from a wizard: the signed-out page with its default widget.
void Leave(Engine::Component& wizard, const Engine::Ref<HomeAccountScreen>& screen) {
    wizard.GetObject().SetActive(false);
    if (auto* s = screen.Get()) s->SetAccountScreen();
}

}  // namespace

void AccountLogin::Describe(Engine::Schema<AccountLogin>& type) {
    using L = AccountLogin;
    type.Field("_userInput", &L::_userInput)
        .Field("_passInput", &L::_passInput)
        .Field("_usernameScreen", &L::_usernameScreen)
        .Field("_passwordScreen", &L::_passwordScreen)
        .Field("_overviewScreen", &L::_overviewScreen)
        .Field("_loginLoadingScreen", &L::_loginLoadingScreen)
        .Field("_loginErrorScreen", &L::_loginErrorScreen)
        .Field("_loginErrorText", &L::_loginErrorText)
        .Field("_accountScreen", &L::_accountScreen)
        .Field("_eventUsername", &L::_eventUsername)
        .Field("_eventPassword", &L::_eventPassword)
        .Field("_eventLogin", &L::_eventLogin)
        .Field("_eventLoginFailed", &L::_eventLoginFailed)
        .Operation("StartLogin", &L::StartLogin)
        .Operation("UsernameEdited", &L::UsernameEdited)
        .Operation("PasswordEdited", &L::PasswordEdited)
        .Operation("Login", &L::Login)
        .Operation("CloseFailedLogin", &L::CloseFailedLogin);
}

// This is also the restart after a failed login. It resets the pages but not the text fields, so
// the earlier entries are still there to correct.
void AccountLogin::StartLogin() {
    GetObject().SetActive(true);
    Show(_usernameScreen, true);
    Show(_passwordScreen, false);
    Show(_overviewScreen, false);
    HomeController::Select(_eventUsername);
    Sound(_accountScreen, false);
}

void AccountLogin::UsernameEdited() {
    Show(_usernameScreen, false);
    Show(_passwordScreen, true);
    HomeController::Select(_eventPassword);
    Sound(_accountScreen, false);
}

void AccountLogin::PasswordEdited() {
    Show(_passwordScreen, false);
    Show(_overviewScreen, true);
    HomeController::Select(_eventLogin);
    Sound(_accountScreen, false);
}

void AccountLogin::Login() {
    if (auto* api = Api()) {
        // The reply may come after the wizard is gone. The callbacks therefore hold a Ref instead
        // of this and look the wizard up again, and a null result drops the reply.
        Engine::Ref<AccountLogin> self(this);
        api->StartLogin(
            TextOf(_userInput), TextOf(_passInput), true,
            [self] {
                if (auto* login = self.Get()) login->LoginComplete();
            },
            [self](const Kestrane::ErrorResponse& error) {
                if (auto* login = self.Get()) login->LoginFailed(error);
            });
    }
    Show(_loginLoadingScreen, true);
    Sound(_accountScreen, false);
}

// The callback alone is not enough: the api must also report a login before the wizard gives way
// to the account screen.
void AccountLogin::LoginComplete() {
    auto* api = Api();
    if (!api || !api->IsLoggedIn()) return;
    if (auto* screen = _accountScreen.Get()) screen->SetAccountScreen();
    Show(_loginLoadingScreen, false);
    GetObject().SetActive(false);
    // The name is refreshed only here, once the login is confirmed.
    if (auto* home = HomeOf(_accountScreen)) home->SetUsernameText();
    Sound(_accountScreen, false);
}

// The wizard stays on its overview page beneath the error page; CloseFailedLogin is what takes it
// back to the user name.
void AccountLogin::LoginFailed(const Kestrane::ErrorResponse& error) {
    Show(_loginErrorScreen, true);
    if (auto* label = _loginErrorText.Get()) {
        label->SetLiteral(true);
        label->SetText("Login failed: " + error._msg);
    }
    Show(_loginLoadingScreen, false);
    HomeController::Select(_eventLoginFailed);
    Sound(_accountScreen, false);
}

void AccountLogin::CloseFailedLogin() {
    Show(_loginErrorScreen, false);
    // Emptying the label keeps the old message from showing when the error page next opens.
    if (auto* label = _loginErrorText.Get()) label->SetText("");
    StartLogin();
    Sound(_accountScreen, true);
}

// The error page is tested first, so back there returns to the user name page and does not leave
// the wizard. From the user name, password or overview page, back leaves at once instead of going
// one page back.
void AccountLogin::Back() {
    if (Shown(_loginErrorScreen)) {
        CloseFailedLogin();
        return;
    }
    if (Shown(_loginLoadingScreen)) return;  // The reply is on its way; it decides.
    Leave(*this, _accountScreen);
}

// Back is registered as an operation here, which AccountLogin does not do, so a widget of this
// wizard can call it too.
void AccountSignUp::Describe(Engine::Schema<AccountSignUp>& type) {
    using S = AccountSignUp;
    type.Field("_userInput", &S::_userInput)
        .Field("_emailInput", &S::_emailInput)
        .Field("_passInput", &S::_passInput)
        .Field("_usernameScreen", &S::_usernameScreen)
        .Field("_emailScreen", &S::_emailScreen)
        .Field("_passwordScreen", &S::_passwordScreen)
        .Field("_overviewScreen", &S::_overviewScreen)
        .Field("_signupLoadingScreen", &S::_signupLoadingScreen)
        .Field("_signupErrorScreen", &S::_signupErrorScreen)
        .Field("_signupErrorText", &S::_signupErrorText)
        .Field("_accountScreen", &S::_accountScreen)
        .Field("_eventUsername", &S::_eventUsername)
        .Field("_eventEmail", &S::_eventEmail)
        .Field("_eventPassword", &S::_eventPassword)
        .Field("_eventLogin", &S::_eventLogin)
        .Field("_eventSignupFailed", &S::_eventSignupFailed)
        .Operation("StartSignup", &S::StartSignup)
        .Operation("UsernameEdited", &S::UsernameEdited)
        .Operation("EmailEdited", &S::EmailEdited)
        .Operation("PasswordEdited", &S::PasswordEdited)
        .Operation("Signup", &S::Signup)
        .Operation("Back", &S::Back);
}

// The sign-up steps follow the same pattern as the login, with an e-mail page in between, but play
// no sounds themselves. The text fields are not cleared here either.
void AccountSignUp::StartSignup() {
    GetObject().SetActive(true);
    Show(_usernameScreen, true);
    Show(_emailScreen, false);
    Show(_passwordScreen, false);
    Show(_overviewScreen, false);
    HomeController::Select(_eventUsername);
}

void AccountSignUp::UsernameEdited() {
    Show(_usernameScreen, false);
    Show(_emailScreen, true);
    HomeController::Select(_eventEmail);
}

void AccountSignUp::EmailEdited() {
    Show(_emailScreen, false);
    Show(_passwordScreen, true);
    HomeController::Select(_eventPassword);
}

void AccountSignUp::PasswordEdited() {
    Show(_passwordScreen, false);
    Show(_overviewScreen, true);
    HomeController::Select(_eventLogin);
}

void AccountSignUp::Signup() {
    if (auto* api = Api()) {
        // As in AccountLogin::Login, the callbacks look the wizard up again through a Ref, so a
        // late reply to a destroyed wizard does nothing.
        Engine::Ref<AccountSignUp> self(this);
        api->StartSignup(
            TextOf(_userInput), TextOf(_emailInput), TextOf(_passInput), true,
            [self] {
                if (auto* signup = self.Get()) signup->SignupComplete();
            },
            [self](const Kestrane::ErrorResponse& error) {
                if (auto* signup = self.Get()) signup->SignupFailed(error);
            });
    }
    Show(_signupLoadingScreen, true);
}

// Here too the api has to confirm the login, because the account screen and the name in the home
// menu are refreshed on the strength of it.
void AccountSignUp::SignupComplete() {
    auto* api = Api();
    if (!api || !api->IsLoggedIn()) return;
    if (auto* screen = _accountScreen.Get()) screen->SetAccountScreen();
    Show(_signupLoadingScreen, false);
    GetObject().SetActive(false);
    if (auto* home = HomeOf(_accountScreen)) home->SetUsernameText();
}

// Unlike a failed login, this puts the wizard back on its user name page right away, beneath the
// error page. Back then has only the error page to hide.
void AccountSignUp::SignupFailed(const Kestrane::ErrorResponse& error) {
    Show(_signupLoadingScreen, false);
    Show(_signupErrorScreen, true);
    if (auto* label = _signupErrorText.Get()) {
        label->SetLiteral(true);
        label->SetText("Signup failed: " + error._msg);
    }
    HomeController::Select(_eventSignupFailed);
    StartSignup();
}

void AccountSignUp::Back() {
    if (Shown(_signupErrorScreen)) {
        // The error page stays until it is dismissed; back does that, keeping the wizard's page.
        Show(_signupErrorScreen, false);
        // The user name page is already showing underneath, so moving the focus to it is enough to
        // continue.
        HomeController::Select(_eventUsername);
        return;
    }
    // While the request runs, back is ignored, so the wizard is still there when the reply
    // arrives.
    if (Shown(_signupLoadingScreen)) return;
    Leave(*this, _accountScreen);
}

}  // namespace Halvo
