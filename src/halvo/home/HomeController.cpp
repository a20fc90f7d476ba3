/*
 * Runs the home menu as a set of pages of which the main one gives way to a carousel, the settings
 * or the account screen. Each Trigger method hides the main menu and opens its page, or with false
 * shows the main menu again and puts the focus back on _eventHomeTest. Activate resets all pages
 * when the whole menu appears or disappears, and StartGame leaves the menu for the loaded
 * cartridge. The shell singleton supplies the cartridge and login state and is looked up on every
 * use, since it may be absent.
 */
#include "halvo/home/HomeController.h"

#include "account/kestrane/VelkariApi.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "halvo/core/Cartridge.h"
#include "halvo/core/CartridgeController.h"
#include "halvo/core/HalvoController.h"
#include "halvo/home/Carousels.h"
#include "halvo/home/HomeAccountScreen.h"
#include "halvo/home/HomeSettingsScreen.h"

namespace Halvo {
namespace {

void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Without a source the menu simply stays silent.
void Play(const Engine::Ref<Engine::AudioSource>& source) {
    if (auto* s = source.Get()) s->Play();
}

}  // namespace

void HomeController::Describe(Engine::Schema<HomeController>& type) {
    type.Field("_homeMenu", &HomeController::_homeMenu)
        .Field("_mainMenu", &HomeController::_mainMenu)
        .Field("_faceplateMenu", &HomeController::_faceplateMenu)
        .Field("_cartridgeMenu", &HomeController::_cartridgeMenu)
        .Field("_gameBannerImage", &HomeController::_gameBannerImage)
        .Field("_noGameSprite", &HomeController::_noGameSprite)
        .Field("_usernameText", &HomeController::_usernameText)
        .Field("_eventHomeTest", &HomeController::_eventHomeTest)
        .Field("_startGameButton", &HomeController::_startGameButton)
        .Field("_cartridgeSelector", &HomeController::_cartridgeSelector)
        .Field("_faceplateSelector", &HomeController::_faceplateSelector)
        .Field("_homeAccountScreen", &HomeController::_homeAccountScreen)
        .Field("_homeSettingsScreen", &HomeController::_homeSettingsScreen)
        .Field("_selectSfx", &HomeController::_selectSfx)
        .Field("_backSfx", &HomeController::_backSfx)
        .Field("_moveSfx", &HomeController::_moveSfx)
        .Operation("StartGame", &HomeController::StartGame)
        .Operation("TriggerCartridgeSelect", &HomeController::TriggerCartridgeSelect)
        .Operation("TriggerFaceplateSelect", &HomeController::TriggerFaceplateSelect)
        .Operation("TriggerSettingsMenu", &HomeController::TriggerSettingsMenu)
        .Operation("TriggerAccountMenu", &HomeController::TriggerAccountMenu);
}

void HomeController::PlaySelect() const { Play(_selectSfx); }
void HomeController::PlayBack() const { Play(_backSfx); }
void HomeController::PlayMove() const { Play(_moveSfx); }

// A missing widget leaves the current selection as it was.
void HomeController::Select(const Engine::Ref<Engine::Selectable>& widget) {
    if (auto* w = widget.Get()) Engine::EventSystem::SetSelected(w);
}

// The sub-pages are hidden in both directions, so the menu comes up on its main page whatever was
// open before.
void HomeController::Activate(bool activate) {
    Show(_homeMenu, activate);
    Show(_mainMenu, activate);
    Show(_cartridgeMenu, false);
    Show(_faceplateMenu, false);
    // The screens are switched off directly because their OpenScreen(false) would call
    // TriggerAccountMenu(false), which shows the main menu again even while everything is being
    // hidden.
    if (auto* screen = _homeAccountScreen.Get()) screen->GetObject().SetActive(false);
    if (auto* screen = _homeSettingsScreen.Get()) screen->GetObject().SetActive(false);
    if (activate) {
        Select(_eventHomeTest);
    } else if (auto* shell = HalvoController::Instance.Get()) {
        shell->UpdateVisualSettings();
    }
    SetUsernameText();
}

// Both a login and a filled session are needed for the greeting: a user named Mira gives "Hi,
// Mira!", while a login whose session is still empty reads "Not logged in".
void HomeController::SetUsernameText() {
    auto* label = _usernameText.Get();
    if (!label) return;
    auto* shell = HalvoController::Instance.Get();
    auto* api = shell ? shell->Api() : nullptr;
    const auto* session = api && api->IsLoggedIn() ? &api->AccountData() : nullptr;
    if (session && *session)
        label->SetText("Hi, " + (*session)->user.userName + "!");
    else
        label->SetText("Not logged in");
}

void HomeController::SetCurrentCartridge() {
    auto* image = _gameBannerImage.Get();
    if (!image) return;
    auto* shell = HalvoController::Instance.Get();
    auto current = shell ? shell->CurrentlyLoadedCartridge() : nullptr;
    // _noGameSprite stands in both when no cartridge is loaded and when the loaded one has no
    // banner.
    image->SetSprite(current && current->_cartridgeBanner ? current->_cartridgeBanner : _noGameSprite);
}

// Starts the cartridge only if it differs from the one used last; choosing the same one again just
// closes the menu, so its game is not started a second time. With no cartridge loaded nothing
// happens and the menu stays.
void HomeController::StartGame() {
    auto* shell = HalvoController::Instance.Get();
    if (!shell) return;
    auto current = shell->CurrentlyLoadedCartridge();
    if (!current) return;
    if (current != _lastUsedCartridge && shell->Cartridge()) shell->Cartridge()->StartGame();
    _lastUsedCartridge = shell->CurrentlyLoadedCartridge();
    shell->CloseHomeMenu();
    // The pages are hidden only once the shell reports its menu closed, so a menu that is still
    // open keeps its pages.
    if (!shell->HomeMenuOpen()) Activate(false);
}

// The menu object is shown before the selector opens. On closing, the focus is set after the main
// menu is active again.
void HomeController::TriggerCartridgeSelect(bool open) {
    Show(_mainMenu, !open);
    Show(_cartridgeMenu, open);
    if (open)
        if (auto* selector = _cartridgeSelector.Get()) selector->Open();
    if (!open) Select(_eventHomeTest);
}

void HomeController::TriggerFaceplateSelect(bool open) {
    Show(_mainMenu, !open);
    Show(_faceplateMenu, open);
    if (open)
        if (auto* selector = _faceplateSelector.Get()) selector->Open();
    if (!open) Select(_eventHomeTest);
}

// The settings screen plays the sound and sets its own focus in OpenScreen, so only the way back
// selects a widget here.
void HomeController::TriggerSettingsMenu(bool open) {
    Show(_mainMenu, !open);
    if (open) {
        if (auto* screen = _homeSettingsScreen.Get()) screen->OpenScreen(true);
    } else {
        Select(_eventHomeTest);
    }
}

// HomeAccountScreen calls this with false from its own OpenScreen(false); the closing branch
// therefore must not call OpenScreen, or the two would recurse.
void HomeController::TriggerAccountMenu(bool open) {
    Show(_mainMenu, !open);
    if (open) {
        if (auto* screen = _homeAccountScreen.Get()) screen->OpenScreen(true);
    } else {
        Select(_eventHomeTest);
    }
}

void HomeController::WalletReceived() {
    if (auto* screen = _homeAccountScreen.Get()) screen->WalletReceived();
}

}  // namespace Halvo
