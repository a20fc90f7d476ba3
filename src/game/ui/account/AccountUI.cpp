/*
 * Runs the account dialog as a set of panels, with _loginState recording where the player stands.
 * A handler sends a request to the account client, hides its form and shows the loading panel; the
 * outcome comes back through a completion callback or through a failure handler that opens the
 * error popup with a retry. Callbacks hold a Ref to the dialog and look it up again when they run,
 * so a late reply to a dialog that is gone does nothing. Coroutines poll once per frame while a
 * sign-in or a progress load is under way.
 */
#include "game/ui/account/AccountUI.h"

#include <fmt/format.h>

#include <charconv>

#include "account/kestrane/AccountRecords.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/session/GameManager.h"
#include "game/ui/account/AccountErrors.h"
#include "game/ui/account/SignupCheck.h"

namespace Morvanthel {

namespace {

constexpr const char* SignedInAs = "Signed in as ";

/// A verification code as typed: blanks around it and a sign are allowed.
std::optional<int32_t> ReadCode(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    size_t last = text.find_last_not_of(" \t\r\n");
    // Empty or all-blank text makes both searches return npos, so this test must come before the
    // view is built from them.
    if (first == std::string::npos) return std::nullopt;
    std::string_view digits(text.data() + first, last - first + 1);
    // from_chars takes a minus sign but no plus, so one leading plus is dropped: " +0042 " becomes
    // "0042" and reads as 42.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up and fit the type: "12a" stops at the letter and "3000000000"
    // is out of range, so both give no code.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

// Binds the scene references, the two launch flags and the events by name, and the handlers that
// take no arguments as operations. Working state such as _api and _loginState is left out, and so
// are the completion callbacks.
void AccountUI::Describe(Engine::Schema<AccountUI>& type) {
    type.Field("_userInput", &AccountUI::_userInput)
        .Field("_passInput", &AccountUI::_passInput)
        .Field("_loginScreen", &AccountUI::_loginScreen)
        .Field("_loginLoadingScreen", &AccountUI::_loginLoadingScreen)
        .Field("_rememberMe", &AccountUI::_rememberMe)
        .Field("_signUpUserInput", &AccountUI::_signUpUserInput)
        .Field("_signUpEmailInput", &AccountUI::_signUpEmailInput)
        .Field("_signUpPassInput", &AccountUI::_signUpPassInput)
        .Field("_signUpPassConfirmInput", &AccountUI::_signUpPassConfirmInput)
        .Field("_signUpScreen", &AccountUI::_signUpScreen)
        .Field("_signUpRememberMe", &AccountUI::_signUpRememberMe)
        .Field("_logoutScreen", &AccountUI::_logoutScreen)
        .Field("_verificationPanel", &AccountUI::_verificationPanel)
        .Field("_verificationCode", &AccountUI::_verificationCode)
        .Field("_forgotPasswordPanel", &AccountUI::_forgotPasswordPanel)
        .Field("_emailInput", &AccountUI::_emailInput)
        .Field("_resetHashInput", &AccountUI::_resetHashInput)
        .Field("_resetPassInput", &AccountUI::_resetPassInput)
        .Field("_resetPassConfirmInput", &AccountUI::_resetPassConfirmInput)
        .Field("_resetPassRequestPanel", &AccountUI::_resetPassRequestPanel)
        .Field("_accountErrors", &AccountUI::_accountErrors)
        .Field("_usernameVerified", &AccountUI::_usernameVerified)
        .Field("_emailVerified", &AccountUI::_emailVerified)
        .Field("_passwordVerified", &AccountUI::_passwordVerified)
        .Field("_passwordMatchVerified", &AccountUI::_passwordMatchVerified)
        .Field("_passwordErrorText", &AccountUI::_passwordErrorText)
        .Field("_passwordError", &AccountUI::_passwordError)
        .Field("_passwordMatchError", &AccountUI::_passwordMatchError)
        .Field("_accountScreen", &AccountUI::_accountScreen)
        .Field("_accountName", &AccountUI::_accountName)
        .Field("_progressText", &AccountUI::_progressText)
        .Field("_walletArea", &AccountUI::_walletArea)
        .Field("_showSignInAtLaunch", &AccountUI::_showSignInAtLaunch)
        .Field("_loadsProgress", &AccountUI::_loadsProgress)
        .Field("_onLogin", &AccountUI::_onLogin)
        .Field("_onLogout", &AccountUI::_onLogout)
        .Operation("StartLogin", &AccountUI::StartLogin)
        .Operation("OpenAccountScreen", &AccountUI::OpenAccountScreen)
        .Operation("CloseAccountScreen", &AccountUI::CloseAccountScreen)
        .Operation("StartRegister", &AccountUI::StartRegister)
        .Operation("BackToLogin", &AccountUI::BackToLogin)
        .Operation("Login", &AccountUI::Login)
        .Operation("VerifyInput", &AccountUI::VerifyInput)
        .Operation("Signup", &AccountUI::Signup)
        .Operation("OnVerify", &AccountUI::OnVerify)
        .Operation("OpenPasswordReset", &AccountUI::OpenPasswordReset)
        .Operation("CancelPasswordReset", &AccountUI::CancelPasswordReset)
        .Operation("OnResetPassword", &AccountUI::OnResetPassword)
        .Operation("OnSendResetPassword", &AccountUI::OnSendResetPassword)
        .Operation("StartLogout", &AccountUI::StartLogout)
        .Operation("CancelLogout", &AccountUI::CancelLogout)
        .Operation("OnLogout", &AccountUI::OnLogout);
}

void AccountUI::Awake() { Init(); }

// Without a game manager _api stays empty. StartLogin calls this again while that is so.
void AccountUI::Init() {
    if (GameManager* manager = GameManager::Instance()) _api = manager->Api();
    Run(DoStartUpLogin());
}

// Also false without a client, so code that has seen true may use _api directly.
bool AccountUI::SignedIn() const { return _api && _api->IsLoggedIn(); }

// The event is raised before LoadGame is called.
void AccountUI::RaiseLogin() {
    _onLogin.Raise();
    if (GameManager* manager = GameManager::Instance(); manager && _loadsProgress) manager->LoadGame();
}

// Waits out an automatic sign-in and then settles what the dialog shows; with none running it
// decides without waiting. LoginState::Startup means that no handler has taken over the dialog
// yet.
Engine::Task<void> AccountUI::DoStartUpLogin() {
    if (_api && _api->IsLoggingIn()) {
        // The panels wake after the dialog: they are shown from the next frame on.
        co_await Engine::NextFrame();
        // Tested after the awaited frame because a handler may have run during it; hiding the
        // panels then would remove what the player has just opened.
        if (_loginState == LoginState::Startup) {
            HidePanels();
            Show(_loginLoadingScreen, true);
        }
        while (_api && _api->IsLoggingIn()) co_await Engine::NextFrame();
        Show(_loginLoadingScreen, false);
        // The player opened the dialog meanwhile: it stays open on what they asked for.
        if (_loginState != LoginState::Startup) {
            // While the sign-in ran, StartLogin showed the loading panel in place of the form.
            // Running it again brings up the form or the account page; in other states the current
            // panel is left alone.
            if (_loginState == LoginState::Login) StartLogin();
            co_return;
        }
    }
    // Closing also moves the state from Startup to None.
    if (SignedIn() || !_showSignInAtLaunch)
        CloseAccountScreen();
    else
        StartLogin();
}

// A reference with no object is skipped, so a panel may be left unset.
void AccountUI::Show(const Engine::Ref<Engine::Object>& panel, bool shown) {
    if (Engine::Object* object = panel.Get()) object->SetActive(shown);
}

// An unset field reads as empty text, just as an unset toggle reads as off in IsOn.
std::string AccountUI::TextOf(const Engine::Ref<Engine::TextField>& field) const {
    return field ? field->Text() : std::string();
}

bool AccountUI::IsOn(const Engine::Ref<Engine::Toggle>& toggle) const { return toggle && toggle->IsOn(); }

// A new panel must be added to this list, or it would stay visible beside the next one shown. The
// error popup is not in it and keeps its own visibility.
void AccountUI::HidePanels() {
    for (auto* panel : {&_loginScreen, &_loginLoadingScreen, &_signUpScreen, &_logoutScreen,
                        &_verificationPanel, &_forgotPasswordPanel, &_resetPassRequestPanel, &_accountScreen})
        Show(*panel, false);
}

// Empties the typed text of all the forms, passwords included; the remember-me toggles keep their
// setting.
void AccountUI::ClearInputs() {
    for (auto* field : {&_userInput, &_passInput, &_signUpUserInput, &_signUpEmailInput, &_signUpPassInput,
                        &_signUpPassConfirmInput, &_verificationCode, &_emailInput, &_resetHashInput,
                        &_resetPassInput, &_resetPassConfirmInput})
        if (Engine::TextField* input = field->Get()) input->SetText("");
}

// Opens the sign-in form, and also serves as the retry of a failed login and as the way back once
// a pending sign-in ends. The state is set first because the waiting tasks read it to learn what
// the player wants.
void AccountUI::StartLogin() {
    _loginState = LoginState::Login;
    if (!_api) Init();
    GetObject().SetActive(true);
    // With a session already there, the account page takes the place of the form and the state
    // becomes None.
    if (SignedIn()) {
        PopulateAccountScreen();
        return;
    }
    HidePanels();
    bool inFlight = _api && _api->IsLoggingIn();
    // Just one of the two is shown: during a running sign-in the form stays hidden, so no second
    // request can be sent from it.
    Show(_loginScreen, !inFlight);
    Show(_loginLoadingScreen, inFlight);
    // A sign-in already under way: its end brings the sign-in panel (or the account page) back.
    if (inFlight && !_waitingForSignIn) Run(ShowLoginWhenSignedIn());
}

Engine::Task<void> AccountUI::ShowLoginWhenSignedIn() {
    // Keeps further StartLogin calls from starting a second waiter for the same sign-in.
    _waitingForSignIn = true;
    while (_api && _api->IsLoggingIn()) co_await Engine::NextFrame();
    // Cleared before StartLogin runs below, so that it can start a new waiter if another sign-in
    // is under way.
    _waitingForSignIn = false;
    // Stands down if the player has moved to another panel, a failure has set Error or the dialog
    // was closed.
    if (_loginState == LoginState::Login && GetObject().ActiveSelf()) StartLogin();
}

void AccountUI::PopulateAccountScreen() {
    _loginState = LoginState::None;
    HidePanels();
    Show(_accountScreen, true);
    if (Engine::Label* label = _accountName.Get()) {
        // The user name is shown as it stands, not read as markup.
        label->SetLiteral(true);
        label->SetText(SignedIn() ? SignedInAs + _api->AccountData()->user.userName : std::string());
    }
    // The opener runs each time the page is populated, so it must cope with an area it has filled
    // before. The client pointer it receives may be null.
    if (Engine::Object* area = _walletArea.Get(); area && _walletPageOpener)
        _walletPageOpener(*area, _api.Get());
    Run(ShowProgress());
}

// Shows a placeholder until the manager's load ends, then the figures. Each opening of the page
// starts its own task, and tasks that overlap write to the same label.
Engine::Task<void> AccountUI::ShowProgress() {
    Engine::Label* label = _progressText.Get();
    if (!label) co_return;
    label->SetText(LoadingProgressText);
    while (GameManager::Instance() && GameManager::Instance()->IsLoading) co_await Engine::NextFrame();
    // The label may have gone while the load ran: look it up again.
    label = _progressText.Get();
    if (!label) co_return;
    GameManager* manager = GameManager::Instance();
    // The manager may also have gone during the wait; the placeholder is then removed.
    if (!manager) {
        label->SetText("");
        co_return;
    }
    // Read after the wait, so the figures come from the loaded record. With 3 points, 12 enemies
    // and 2 deaths the second line reads "Enemies defeated: 12    Deaths: 2".
    const MorvanthelSaveData& record = manager->SaveData;
    label->SetText(fmt::format("Corruption points: {}\nEnemies defeated: {}    Deaths: {}",
                               record._corruptionPoints, record._enemiesDefeated, record._deaths));
}

// PopulateAccountScreen only swaps panels, so a closed dialog has to be activated here.
void AccountUI::OpenAccountScreen() {
    _loginState = LoginState::None;
    GetObject().SetActive(true);
    PopulateAccountScreen();
}

// A request under way is not cancelled here.
void AccountUI::CloseAccountScreen() {
    Show(_loginScreen, false);
    GetObject().SetActive(false);
    _loginState = LoginState::None;
}

void AccountUI::StartRegister() {
    GetObject().SetActive(true);
    HidePanels();
    Show(_signUpScreen, true);
    _loginState = LoginState::Signup;
    // The fields keep their text when the panel reopens, also after a failed sign-up, so the marks
    // and _isInputVerified are brought in line with it at once.
    VerifyInput();
}

void AccountUI::BackToLogin() {
    Show(_signUpScreen, false);
    StartLogin();
}

// Builds the failure callback for every request; retry names the method that brings the right form
// back when the popup closes. The title is kept as a bare pointer, so it must outlive the request,
// as the constants in the header do.
std::function<void(const Kestrane::ErrorResponse&)> AccountUI::FailureHandler(const char* title,
                                                                              void (AccountUI::*retry)()) {
    Engine::Ref<AccountUI> self(this);
    return [self, title, retry](const Kestrane::ErrorResponse& error) {
        AccountUI* ui = self.Get();
        if (!ui) return;
        if (AccountErrors* popup = ui->_accountErrors.Get())
            popup->SetErrorMessage(title, error, [self, retry] {
                if (AccountUI* again = self.Get()) (again->*retry)();
            });
        // The state stays at Error until the popup closes. StartLogin and StartRegister then set
        // their own state; the other retries leave it.
        ui->SetError();
    };
}

void AccountUI::Login() {
    if (!_api) return;
    Engine::Ref<AccountUI> self(this);
    _api->StartLogin(
        TextOf(_userInput), TextOf(_passInput), IsOn(_rememberMe),
        [self] {
            if (AccountUI* ui = self.Get()) ui->LoginComplete();
        },
        FailureHandler(LoginFailedTitle, &AccountUI::StartLogin));
    Show(_loginLoadingScreen, true);
    Show(_loginScreen, false);
}

// Success is judged by asking the client for a session, not by the callback having run.
void AccountUI::LoginComplete() {
    // The request has ended either way; a failure has shown its popup already.
    Show(_loginLoadingScreen, false);
    if (!SignedIn()) {
        // A refused password is typed again, not edited.
        if (Engine::TextField* field = _passInput.Get()) field->SetText("");
        return;
    }
    // Comes first so that a load it starts is under way before ShowProgress tests IsLoading.
    RaiseLogin();
    PopulateAccountScreen();
}

void AccountUI::SetError() {
    _loginState = LoginState::Error;
    Show(_loginLoadingScreen, false);
}

// Checks all four fields afresh and mirrors the result in the marks. Signup trusts the stored
// _isInputVerified, so this must run after each edit, or older text would be judged.
void AccountUI::VerifyInput() {
    SignupCheck check = SignupCheck::Of(TextOf(_signUpUserInput), TextOf(_signUpEmailInput),
                                        TextOf(_signUpPassInput), TextOf(_signUpPassConfirmInput));
    _isInputVerified = check.verified;
    for (auto& line : check.logLines) Engine::Log::Info(line);
    if (Engine::Label* label = _passwordErrorText.Get()) label->SetText(check.passwordText);
    Show(_usernameVerified, check.usernameVerified);
    Show(_emailVerified, check.emailVerified);
    Show(_passwordVerified, check.passwordVerified);
    Show(_passwordMatchVerified, check.passwordMatchVerified);
    Show(_passwordError, check.passwordError);
    Show(_passwordMatchError, check.passwordMatchError);
}

void AccountUI::Signup() {
    Engine::Log::Info("Signup???");
    if (!_isInputVerified || !_api) return;
    Engine::Log::Info("Input VERIFIED!!???");
    Engine::Ref<AccountUI> self(this);
    _api->StartSignup(
        TextOf(_signUpUserInput), TextOf(_signUpEmailInput), TextOf(_signUpPassInput),
        IsOn(_signUpRememberMe),
        [self] {
            if (AccountUI* ui = self.Get()) ui->SignupComplete();
        },
        FailureHandler(SignupFailedTitle, &AccountUI::StartRegister));
    Show(_loginLoadingScreen, true);
    Show(_signUpScreen, false);
}

void AccountUI::SignupComplete() {
    Engine::Log::Info("This is wrong!");
    Show(_loginLoadingScreen, false);
    // A failed sign-up has shown its popup, whose retry returns to the sign-up panel.
    if (!SignedIn()) return;
    // The new account's progress loads now, as after a sign-in.
    RaiseLogin();
    ShowVerificationPanel();
}

// Follows a sign-up and is also the retry of a failed verification.
void AccountUI::ShowVerificationPanel() {
    HidePanels();
    Show(_verificationPanel, true);
}

void AccountUI::OnVerify() {
    std::optional<int32_t> code = ReadCode(TextOf(_verificationCode));
    if (!code) {
        Engine::Log::Error("The verification code is not a number; nothing was sent");
        return;
    }
    if (!_api) return;
    Engine::Ref<AccountUI> self(this);
    // The name comes from the sign-up field, so that text must still be there when the code is
    // sent.
    _api->VerifyUser(
        TextOf(_signUpUserInput), *code,
        [self] {
            if (AccountUI* ui = self.Get()) ui->VerificationComplete();
        },
        FailureHandler(VerificationFailedTitle, &AccountUI::ShowVerificationPanel));
    Show(_loginLoadingScreen, true);
    Show(_signUpScreen, false);
    Show(_verificationPanel, false);
}

void AccountUI::VerificationComplete() {
    Show(_loginLoadingScreen, false);
    // A verified code does not by itself mean a session; without one the player has to sign in.
    if (!SignedIn()) {
        StartLogin();
        return;
    }
    Show(_verificationPanel, false);
    PopulateAccountScreen();
    CloseAccountScreen();
}

void AccountUI::OpenPasswordReset() {
    HidePanels();
    Show(_forgotPasswordPanel, true);
    _loginState = LoginState::PasswordRecovery;
}

void AccountUI::CancelPasswordReset() {
    HidePanels();
    Show(_loginScreen, true);
    _loginState = LoginState::None;
}

// First recovery step. The address stays in its field because OnSendResetPassword sends it again.
void AccountUI::OnResetPassword() {
    if (!_api) return;
    Engine::Ref<AccountUI> self(this);
    _api->ForgotPassword(
        TextOf(_emailInput),
        [self] {
            if (AccountUI* ui = self.Get()) ui->ResetPasswordComplete();
        },
        FailureHandler(RecoveryFailedTitle, &AccountUI::ShowRecoveryPanel));
    Show(_loginLoadingScreen, true);
    Show(_forgotPasswordPanel, false);
    Show(_loginScreen, false);
}

void AccountUI::ShowRecoveryPanel() { Show(_forgotPasswordPanel, true); }

// Serves as the success of the first step and as the retry of a failed second one, as both lead to
// the new-password form.
void AccountUI::ResetPasswordComplete() {
    Show(_loginLoadingScreen, false);
    Show(_forgotPasswordPanel, false);
    Show(_resetPassRequestPanel, true);
}

void AccountUI::OnSendResetPassword() {
    // Unless both entries match exactly, nothing is sent and the panel stays open.
    if (TextOf(_resetPassInput) != TextOf(_resetPassConfirmInput) || !_api) return;
    Engine::Ref<AccountUI> self(this);
    _api->ForgotPasswordRecovery(
        TextOf(_emailInput), TextOf(_resetHashInput), TextOf(_resetPassInput),
        [self] {
            if (AccountUI* ui = self.Get()) ui->NewPasswordSet();
        },
        FailureHandler(RecoveryFailedTitle, &AccountUI::ResetPasswordComplete));
    Show(_loginLoadingScreen, true);
    Show(_resetPassRequestPanel, false);
}

void AccountUI::NewPasswordSet() {
    HidePanels();
    Show(_loginScreen, true);
    _loginState = LoginState::None;
}

void AccountUI::StartLogout() {
    _loginState = LoginState::Logout;
    GetObject().SetActive(true);
    HidePanels();
    Show(_logoutScreen, true);
}

void AccountUI::CancelLogout() { OpenAccountScreen(); }

void AccountUI::OnLogout() {
    if (_api) _api->StartLogout();
    Show(_logoutScreen, false);
    ClearInputs();
    // The fields are emptied before the form returns, so the last player's name and password are
    // not in it. If the client still reported a session here, the account page would open instead.
    StartLogin();
    _onLogout.Raise();
}

}  // namespace Morvanthel
