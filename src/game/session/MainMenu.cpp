#include "game/session/MainMenu.h"

#include "engine/host/Cursor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/versions/ChangelogMenu.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

void MainMenu::Describe(Engine::Schema<MainMenu>& type) {
    type.Field("_player", &MainMenu::_player)
        .Field("_playerLoop", &MainMenu::_playerLoop)
        .Field("_changelog", &MainMenu::_changelog)
        .Field("_cursorHand", &MainMenu::_cursorHand)
        .Field("_loadIcon", &MainMenu::_loadIcon)
        .Field("_startIcon", &MainMenu::_startIcon)
        .Field("_loginText", &MainMenu::_loginText)
        .Field("_isLoading", &MainMenu::_isLoading)
        .Operation("StartGame", &MainMenu::StartGame)
        .Operation("OnLogin", &MainMenu::OnLogin)
        .Operation("OnLogout", &MainMenu::OnLogout);
}

void MainMenu::Start() { Run(TitleSequence()); }

bool MainMenu::IsLoggingIn() const { return false; }

Engine::Task<void> MainMenu::TitleSequence() {
    if (auto* label = _loginText.Get()) label->SetText(LogInText);
    if (auto* icon = _loadIcon.Get()) icon->SetActive(true);
    if (auto* icon = _startIcon.Get()) icon->SetActive(false);
    if (auto* intro = _player.Get()) intro->LoopPointReached().Add(this, &MainMenu::EndReached);
    if (auto* loop = _playerLoop.Get()) loop->Prepare();
    if (auto* changelog = _changelog.Get(); changelog && GameManager::Instance())
        changelog->Initialize(GameManager::Instance()->Versions());
    Engine::Cursor::SetVisible(true);
    if (_cursorHand) Engine::Cursor::SetImage(*_cursorHand, {0, 0});
    while (IsLoggingIn()) co_await Engine::NextFrame();
    OnLogin();
    while (GameManager::Instance() && GameManager::Instance()->IsLoading) co_await Engine::NextFrame();
    if (auto* icon = _loadIcon.Get()) icon->SetActive(false);
    if (auto* icon = _startIcon.Get()) {
        icon->SetActive(true);
        // The prompt answers the first press of Enter or (A), not only a second one.
        if (auto* button = icon->GetComponent<Engine::Selectable>())
            if (auto* canvas = button->GetCanvas()) canvas->SetSelected(button);
    }
}

void MainMenu::OnLogin() {
    if (auto* label = _loginText.Get()) label->SetText(LogInText);
    if (auto* manager = GameManager::Instance()) manager->LoadGame();
}

void MainMenu::OnLogout() {
    if (auto* label = _loginText.Get()) label->SetText(LogInText);
}

void MainMenu::EndReached(Engine::Ref<Engine::VideoPlayer> player) {
    if (auto* intro = _player.Get()) intro->GetObject().SetActive(false);
    if (auto* loop = _playerLoop.Get()) loop->GetObject().SetActive(true);
}

void MainMenu::StartGame() {
    auto* manager = GameManager::Instance();
    if (_isLoading || (manager && manager->IsLoading) || IsLoggingIn()) return;
    // With the account dialog closed (the only state there is until accounts exist).
    _isLoading = true;
    Engine::World::Get().LoadScene(HubBuildIndex);
}

}  // namespace Morvanthel
