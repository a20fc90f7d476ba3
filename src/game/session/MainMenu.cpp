/*
 * Runs the title screen as one task launched by Start. The task waits frame by frame for a running
 * sign-in, calls OnLogin to save and load, waits for that load, and only then swaps the load icon
 * for the start prompt. The account dialog can also call OnLogin and OnLogout at any time while
 * this component is enabled. StartGame therefore checks the loading and sign-in states itself and
 * does not rely on how far the task has come.
 */
#include "game/session/MainMenu.h"

#include "account/kestrane/VelkariApi.h"
#include "engine/host/Cursor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/saving/SaveManager.h"
#include "foundation/versions/ChangelogMenu.h"
#include "game/session/GameManager.h"
#include "game/ui/account/AccountUI.h"

namespace Morvanthel {

void MainMenu::Describe(Engine::Schema<MainMenu>& type) {
    type.Field("_player", &MainMenu::_player)
        .Field("_playerLoop", &MainMenu::_playerLoop)
        .Field("_changelog", &MainMenu::_changelog)
        .Field("_cursorHand", &MainMenu::_cursorHand)
        .Field("_loadIcon", &MainMenu::_loadIcon)
        .Field("_startIcon", &MainMenu::_startIcon)
        .Field("_loginText", &MainMenu::_loginText)
        .Field("_accountScreen", &MainMenu::_accountScreen)
        .Field("_accountUI", &MainMenu::_accountUI)
        .Field("_isLoading", &MainMenu::_isLoading)
        .Operation("StartGame", &MainMenu::StartGame)
        .Operation("OnLogin", &MainMenu::OnLogin)
        .Operation("OnLogout", &MainMenu::OnLogout);
}

// The two handlers added here must match those removed in OnDisable, or a disabled menu would
// still react to the dialog.
void MainMenu::OnEnable() {
    if (AccountUI* dialog = _accountScreen.Get()) {
        dialog->OnLoginEvent().Add(this, &MainMenu::OnLogin);
        dialog->OnLogoutEvent().Add(this, &MainMenu::OnLogout);
    }
}

void MainMenu::OnDisable() {
    if (AccountUI* dialog = _accountScreen.Get()) {
        dialog->OnLoginEvent().Remove(this, &MainMenu::OnLogin);
        dialog->OnLogoutEvent().Remove(this, &MainMenu::OnLogout);
    }
}

void MainMenu::Start() {
    // Back at the title from the hub: what the hub or a run changed is written now.
    if (auto* manager = GameManager::Instance()) manager->SaveProgress();
    // Comes after SaveProgress because the sequence goes on to call LoadGame.
    Run(TitleSequence());
}

// With no manager or no API this is false, so the title neither waits nor blocks a start.
bool MainMenu::IsLoggingIn() const {
    GameManager* manager = GameManager::Instance();
    Kestrane::VelkariApi* api = manager ? manager->Api() : nullptr;
    return api && api->IsLoggingIn();
}

void MainMenu::ShowUser() {
    Engine::Label* label = _loginText.Get();
    if (!label) return;
    GameManager* manager = GameManager::Instance();
    Kestrane::VelkariApi* api = manager ? manager->Api() : nullptr;
    // A user name is whatever its owner typed: shown as it stands.
    label->SetLiteral(true);
    // AccountData is read only once IsLoggedIn holds; a missing API and a signed-out user both
    // give LogInText.
    label->SetText(api && api->IsLoggedIn() ? api->AccountData()->user.userName : std::string(LogInText));
}

Engine::Task<void> MainMenu::TitleSequence() {
    ShowUser();
    if (auto* icon = _loadIcon.Get()) icon->SetActive(true);
    if (auto* icon = _startIcon.Get()) icon->SetActive(false);
    if (auto* intro = _player.Get()) intro->LoopPointReached().Add(this, &MainMenu::EndReached);
    // Prepared while the intro still plays, because EndReached shows this clip as soon as the
    // intro ends.
    if (auto* loop = _playerLoop.Get()) loop->Prepare();
    if (auto* changelog = _changelog.Get(); changelog && GameManager::Instance())
        changelog->Initialize(GameManager::Instance()->Versions());
    Engine::Cursor::SetVisible(true);
    if (_cursorHand) Engine::Cursor::SetImage(*_cursorHand, {0, 0});
    while (IsLoggingIn()) co_await Engine::NextFrame();
    // Called even when nobody signed in: the label then shows LogInText and LoadGame still runs.
    // The wait on IsLoading has to follow this call, since the load begins here.
    OnLogin();
    while (GameManager::Instance() && GameManager::Instance()->IsLoading) co_await Engine::NextFrame();
    if (auto* icon = _loadIcon.Get()) icon->SetActive(false);
    if (auto* icon = _startIcon.Get()) {
        // The object is activated before its button is made the canvas's selection.
        icon->SetActive(true);
        // The prompt answers the first press of Enter or (A), not only a second one.
        if (auto* button = icon->GetComponent<Engine::Selectable>())
            if (auto* canvas = button->GetCanvas()) canvas->SetSelected(button);
    }
}

void MainMenu::OnLogin() {
    ShowUser();
    // The signed-in user is kept at once, not at the store's next timed write.
    Saving::SaveManager::Save();
    if (auto* manager = GameManager::Instance()) manager->LoadGame();
}

// Writes the text directly instead of asking the API, so the label is right even if the API still
// reports the user as signed in.
void MainMenu::OnLogout() {
    if (auto* label = _loginText.Get()) label->SetText(LogInText);
}

void MainMenu::EndReached(Engine::Ref<Engine::VideoPlayer> player) {
    if (auto* intro = _player.Get()) intro->GetObject().SetActive(false);
    if (auto* loop = _playerLoop.Get()) loop->GetObject().SetActive(true);
}

void MainMenu::StartGame() {
    auto* manager = GameManager::Instance();
    // _isLoading is set just before LoadScene, so a second press while the hub loads ends here.
    if (_isLoading || (manager && manager->IsLoading) || IsLoggingIn()) return;
    // Only a dialog that exists and is in a state other than None blocks the start.
    if (AccountUI* dialog = _accountUI.Get(); dialog && dialog->State() != LoginState::None) return;
    _isLoading = true;
    Engine::World::Get().LoadScene(HubBuildIndex);
}

}  // namespace Morvanthel
