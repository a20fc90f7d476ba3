/*
 * Plays the intro and then swaps cartridge games in and out beneath this object. StartIntro leads
 * to EndIntro, through the intro's callback or at once when there is no intro, and EndIntro leads
 * to StartGame. StartGame tears down the running game before it reads the stored choice, so one
 * path serves both the first launch and a change of cartridge. The references to the game and to
 * its level loader are replaced or emptied together.
 */
#include "halvo/core/CartridgeController.h"

#include "engine/data/Content.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/debugtool/Log.h"
#include "foundation/saving/SaveManager.h"
#include "halvo/core/Cartridge.h"
#include "halvo/core/ConsoleButtons.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/core/Intro.h"
#include "halvo/faceplates/ConsoleController.h"
#include "halvo/kit/LevelLoader.h"

namespace Halvo {

void CartridgeController::Describe(Engine::Schema<CartridgeController>& type) {
    type.Field("_introTemplate", &CartridgeController::_introTemplate)
        .Operation("StartGame", &CartridgeController::StartGame);
}

Halvo::LevelLoader* CartridgeController::LevelLoader() const { return _levelLoader.Get(); }

void CartridgeController::StartIntro() {
    if (_introTemplate.empty()) {
        EndIntro();
        return;
    }
    Engine::Object& made = Engine::Content::Instantiate(_introTemplate, &GetObject());
    Intro* intro = made.GetComponentInChildren<Intro>(true);
    // With no Intro component nobody would call back, so the boot goes straight on to the game.
    if (!intro) {
        EndIntro();
        return;
    }
    _intro = Engine::Ref<Intro>(intro);
    // The callback holds a Ref instead of a bare pointer: an intro that ends after this controller
    // is gone does nothing.
    intro->StartIntro([self = Engine::Ref<CartridgeController>(this)] {
        if (auto* controller = self.Get()) controller->EndIntro();
    });
}

void CartridgeController::EndIntro() {
    if (auto* intro = _intro.Get()) intro->GetObject().SetActive(false);
    StartGame();
}

void CartridgeController::StartGame() {
    auto* shell = HalvoController::Instance.Get();
    if (Engine::Object* game = _game.Get()) {
        if (shell && shell->Input()) {
            shell->Input()->ClearInputs();
            // The console model's buttons listen to the same events: they join them again, so
            // that they keep moving with the new game.
            if (auto* console = shell->Console())
                for (auto* buttons : [&] {
                         std::vector<ConsoleButtons*> all;
                         console->GetObject().GetComponentsInChildren(all, true);
                         return all;
                     }())
                    buttons->Rejoin();
        }
        Engine::World::Get().Destroy(*game);
        _game = {};
        _levelLoader = {};
    }
    // The index counts in the shell's filtered list. With three cartridges 0 to 2 are accepted; -1
    // or 3 ends in NoCartridge, as does a player who is not logged in.
    int index = Engine::Preferences::GetInt(HalvoController::CartridgeKey, -1);
    auto* settings = Saving::SaveManager::SettingsSave();
    if (shell && index >= 0 && index < int(shell->Cartridges().size()) && settings && settings->_isLoggedIn) {
        LoadCartridge(*shell->Cartridges()[size_t(index)]);
        return;
    }
    NoCartridge();
}

void CartridgeController::LoadCartridge(const Cartridge& cartridge) {
    if (cartridge._gameTemplate.empty()) return;
    Engine::Object& game = Engine::Content::Instantiate(cartridge._gameTemplate, &GetObject());
    _game = Engine::Ref<Engine::Object>(&game);
    Halvo::LevelLoader* loader = game.GetComponent<Halvo::LevelLoader>();
    _levelLoader = loader ? Engine::Ref<Halvo::LevelLoader>(loader) : Engine::Ref<Halvo::LevelLoader>();
}

void CartridgeController::NoCartridge() {
    Engine::Preferences::SetInt(HalvoController::CartridgeKey, -1);
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::VelkariHalvo, NoCartridgeMessage);
    // The argument plays the part of a home button press, since OpenHomeMenu ignores false.
    if (auto* shell = HalvoController::Instance.Get()) shell->OpenHomeMenu(true);
}

void CartridgeController::UnloadCartridge() {
    if (Engine::Object* game = _game.Get()) Engine::World::Get().Destroy(*game);
    _game = {};
    _levelLoader = {};
}

}  // namespace Halvo
