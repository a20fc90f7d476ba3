/*
 * Declares the hub between the shell and the menu's pages: the screens play their sounds through
 * it and come back to the main menu through its Trigger methods. Scene objects are held as
 * references that may yield nothing, so the methods look them up and test them at each use.
 */
#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Halvo {

struct Cartridge;
class CartridgeSelector;
class FaceplateSelector;
class HomeAccountScreen;
class HomeSettingsScreen;

/// The shell's own menu on the console's screen: start the chosen cartridge, open either
/// carousel, the settings or the account screen. Shown while the shell is paused.
class HomeController : public Engine::Component {
public:
    static void Describe(Engine::Schema<HomeController>& type);

    // The three getters may return null; PlaySelect, PlayBack and PlayMove make that test
    // themselves.
    Engine::AudioSource* SelectSfx() const { return _selectSfx.Get(); }
    Engine::AudioSource* BackSfx() const { return _backSfx.Get(); }
    Engine::AudioSource* MoveSfx() const { return _moveSfx.Get(); }
    void PlaySelect() const;
    void PlayBack() const;
    void PlayMove() const;
    /// Selects a widget on the console's screen.
    static void Select(const Engine::Ref<Engine::Selectable>& widget);

    void Activate(bool activate);
    void SetUsernameText();
    void SetCurrentCartridge();
    void StartGame();
    void TriggerCartridgeSelect(bool open);
    void TriggerFaceplateSelect(bool open);
    void TriggerSettingsMenu(bool open);
    void TriggerAccountMenu(bool open);
    void WalletReceived();
    // Sets only the banner; the pages and the greeting are left to Activate.
    void Initialize() { SetCurrentCartridge(); }

private:
    Engine::Ref<Engine::Object> _homeMenu, _mainMenu, _faceplateMenu, _cartridgeMenu;
    Engine::Ref<Engine::Image> _gameBannerImage;
    // Banner picture for no cartridge, or for one without a banner.
    std::shared_ptr<Engine::Sprite> _noGameSprite;
    Engine::Ref<Engine::Label> _usernameText;
    // Receives the focus whenever the main menu comes back.
    Engine::Ref<Engine::Selectable> _eventHomeTest;
    Engine::Ref<Engine::Selectable> _startGameButton;
    Engine::Ref<CartridgeSelector> _cartridgeSelector;
    Engine::Ref<FaceplateSelector> _faceplateSelector;
    Engine::Ref<HomeAccountScreen> _homeAccountScreen;
    Engine::Ref<HomeSettingsScreen> _homeSettingsScreen;
    Engine::Ref<Engine::AudioSource> _selectSfx, _backSfx, _moveSfx;
    // Compared by pointer in StartGame to tell a new cartridge from a resumed one. Being a shared
    // pointer, it also keeps that cartridge alive.
    std::shared_ptr<Cartridge> _lastUsedCartridge;
};

}  // namespace Halvo
