/*
 * Feeds a cartridge game from an input action asset in place of the handheld. Awake makes this the
 * current KitConsole, and OnEnable turns the presses and releases of two actions into the true and
 * false events that games listen to through JumpInput and RunInput. Movement is polled instead,
 * and a third action toggles the home menu together with the game's pause.
 */
#include "halvo/kit/StandaloneConsole.h"

#include "engine/input/GamepadRumble.h"
#include "engine/render/Camera.h"
#include "engine/render/Vignette.h"
#include "foundation/core/PauseManager.h"
#include "halvo/kit/PostProcessProfile.h"

namespace Halvo {
namespace {

constexpr std::string_view ConsoleMap = "Console";

}  // namespace

void StandaloneConsole::Describe(Engine::Schema<StandaloneConsole>& type) {
    type.Field("_actions", &StandaloneConsole::_actions)
        .Field("_camera", &StandaloneConsole::_camera)
        .Field("_screenEffect", &StandaloneConsole::_screenEffect)
        .Field("_defaultProfile", &StandaloneConsole::_defaultProfile)
        .Field("_version", &StandaloneConsole::_version)
        .Field("_homeMenu", &StandaloneConsole::_homeMenu)
        .Operation("ToggleHomeMenu", &StandaloneConsole::ToggleHomeMenu);
}

void StandaloneConsole::Awake() { KitConsole::SetCurrent(*this); }

void StandaloneConsole::OnEnable() {
    if (!_actions) return;
    Engine::InputActionMap* map = _actions->FindActionMap(ConsoleMap);
    if (!map) return;
    map->Enable();
    _move = map->FindAction("Move");
    // A null event marks the action that toggles the home menu: it acts on the press alone, and
    // its release does nothing. The handlers are added with this as owner, which is what OnDisable
    // removes them by.
    auto wire = [this, map](std::string_view name, Engine::Event<bool>* event) {
        std::shared_ptr<Engine::InputAction> action = map->FindAction(name);
        if (!action) return;
        action->Performed().Add(this, [this, event, name](const Engine::InputActionContext&) {
            if (event)
                event->Raise(true);
            else if (name == "Home")
                ToggleHomeMenu();
        });
        action->Cancelled().Add(this, [event](const Engine::InputActionContext&) {
            if (event) event->Raise(false);
        });
    };
    wire("Jump", &_jump);
    wire("Run", &_run);
    wire("Home", nullptr);
}

void StandaloneConsole::OnDisable() {
    if (!_actions) return;
    if (Engine::InputActionMap* map = _actions->FindActionMap(ConsoleMap))
        for (auto& action : map->Actions()) {
            action->Performed().RemoveAll(this);
            action->Cancelled().RemoveAll(this);
        }
}

// Gives zero until OnEnable has found the Move action.
glm::vec2 StandaloneConsole::Movement() const { return _move ? _move->ReadValue<glm::vec2>() : glm::vec2(0); }

void StandaloneConsole::Rumble(float seconds, float intensity) {
    Engine::Tasks::Adopt(Engine::RumbleGamepad(seconds, intensity), nullptr);
}

Engine::Camera* StandaloneConsole::GameCamera() const { return _camera.Get(); }
Engine::Vignette* StandaloneConsole::ScreenEffect() const { return _screenEffect.Get(); }

// Menu object and pause both follow the one flag, so the game still pauses when no menu is wired.
void StandaloneConsole::ToggleHomeMenu() {
    _homeMenuOpen = !_homeMenuOpen;
    if (Engine::Object* menu = _homeMenu.Get()) menu->SetActive(_homeMenuOpen);
    Core::PauseManager::SetPause(_homeMenuOpen);
}

}  // namespace Halvo
