/*
 * Displays the state a cartridge game pushes into it: the setters write labels, swap sprites or
 * switch screens on and off, and no score or life count is kept here. Show, Tick and Write do the
 * shared work and skip a reference that resolves to null, so a cartridge can leave out parts of
 * the HUD. The pause screen follows PauseManager's events from OnEnable to OnDisable.
 * CameraAnchor, independent of UI, moves its object along with the current console camera.
 */
#include "halvo/kit/UI.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/data/Numbers.h"
#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "foundation/core/PauseManager.h"
#include "halvo/kit/KitConsole.h"

namespace Halvo {
namespace {

constexpr const char* TickTrigger = "Tick";
constexpr size_t LifeIcons = 3;

}  // namespace

void UI::Describe(Engine::Schema<UI>& type) {
    type.Field("_gameOverScreen", &UI::_gameOverScreen)
        .Field("_menuScreen", &UI::_menuScreen)
        .Field("_levelStartScreen", &UI::_levelStartScreen)
        .Field("_levelEndScreen", &UI::_levelEndScreen)
        .Field("_pregameScreen", &UI::_pregameScreen)
        .Field("_lifeIcons", &UI::_lifeIcons)
        .Field("_coinText", &UI::_coinText)
        .Field("_pointsText", &UI::_pointsText)
        .Field("_levelStartText", &UI::_levelStartText)
        .Field("_animatePoints", &UI::_animatePoints)
        .Field("_animateCoins", &UI::_animateCoins)
        .Field("_animateCollectables", &UI::_animateCollectables)
        .Field("_pointsAnimator", &UI::_pointsAnimator)
        .Field("_coinsAnimator", &UI::_coinsAnimator)
        .Field("_collectablesAnimator", &UI::_collectablesAnimator)
        .Field("_collectableSprites", &UI::_collectableSprites)
        .Field("_powerupRenderer", &UI::_powerupRenderer)
        .Field("_powerups", &UI::_powerups)
        .Field("_versionText", &UI::_versionText)
        .Field("_loadPercentageText", &UI::_loadPercentageText)
        .Field("_loadScreen", &UI::_loadScreen)
        .Field("_pauseScreen", &UI::_pauseScreen)
        .Operation("TriggerMenuScreen", &UI::TriggerMenuScreen)
        .Operation("TriggerGameOverScreen", &UI::TriggerGameOverScreen);
}

void UI::Show(const Engine::Ref<Engine::Object>& screen, bool show) {
    if (Engine::Object* object = screen.Get()) object->SetActive(show);
}

void UI::Tick(bool animate, const Engine::Ref<Engine::Animator>& animator) {
    if (!animate) return;
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger(TickTrigger);
}

void UI::Write(const Engine::Ref<Engine::WorldText>& label, std::string text) {
    if (Engine::WorldText* shown = label.Get()) shown->SetText(std::move(text));
}

// Removing before adding keeps one registration of each handler, since this is public and OnEnable
// runs it too; otherwise a repeated call would handle one pause twice.
void UI::ListenToPause() {
    Core::PauseManager::OnPause.Remove(this, &UI::SetPauseScreen);
    Core::PauseManager::OnUnpause.Remove(this, &UI::DisablePauseScreen);
    Core::PauseManager::OnPause.Add(this, &UI::SetPauseScreen);
    Core::PauseManager::OnUnpause.Add(this, &UI::DisablePauseScreen);
}

void UI::OnDisable() {
    Core::PauseManager::OnPause.Remove(this, &UI::SetPauseScreen);
    Core::PauseManager::OnUnpause.Remove(this, &UI::DisablePauseScreen);
}

void UI::SetPauseScreen() {
    Engine::Log::Info("Hi pause!");
    Show(_pauseScreen, true);
}

void UI::DisablePauseScreen() {
    Engine::Log::Info("Bye pause!");
    Show(_pauseScreen, false);
}

// Rounding rather than truncating matters: 0.42f times 100 falls just below 42, and still shows as
// 42%.
void UI::SetLoadPercentage(float f) {
    Write(_loadPercentageText, fmt::format("{}%", Engine::RoundHalfEven(f * 100.0)));
}

// The label goes back to 0% on hiding as well, so the next load doesn't open with the old figure.
void UI::SetLoadScreen(bool show) {
    Write(_loadPercentageText, "0%");
    Show(_loadScreen, show);
}

// With 2 all three icons show, with 1 the first two, with 0 the first alone and with -1 none. A
// list of fewer than three icons is left untouched, which keeps the fixed indexes in range.
void UI::SetLife(int i) {
    if (_lifeIcons.size() < LifeIcons) return;
    Show(_lifeIcons[0], i >= 0);
    Show(_lifeIcons[1], i > 0);
    Show(_lifeIcons[2], i > 1);
}

void UI::SetCoins(int coins) {
    Tick(_animateCoins, _coinsAnimator);
    Write(_coinText, std::to_string(coins));
}

void UI::SetPoints(int points) {
    Tick(_animatePoints, _pointsAnimator);
    Write(_pointsText, std::to_string(points));
}

void UI::SetPowerup(int i) {
    Engine::SpriteRenderer* renderer = _powerupRenderer.Get();
    if (!renderer) return;
    // An index outside the list hides the renderer: with three sprites, 0 to 2 show one, while -1
    // and 3 hide it.
    if (i < 0 || i >= int(_powerups.size())) {
        renderer->GetObject().SetActive(false);
        return;
    }
    renderer->SetSprite(_powerups[i]);
    renderer->GetObject().SetActive(true);
}

void UI::SetCollectable(const std::vector<bool>& collectable) {
    Tick(_animateCollectables, _collectablesAnimator);
    // Stops at the shorter list: two flags for three sprites leave the third sprite's colour as it
    // was.
    for (size_t i = 0; i < collectable.size() && i < _collectableSprites.size(); ++i)
        if (Engine::SpriteRenderer* sprite = _collectableSprites[i].Get())
            sprite->SetColor(collectable[i] ? Engine::Color::White() : Engine::Color::Black());
}

void UI::TriggerMenuScreen(bool activate) {
    Show(_menuScreen, activate);
    if (KitConsole* console = KitConsole::Current()) {
        std::string version = console->CartridgeVersion();
        if (!version.empty()) Write(_versionText, version);
    }
}

void UI::TriggerGameOverScreen(bool activate) { Show(_gameOverScreen, activate); }

void UI::TriggerStartScreen(bool activate, const std::string& text) {
    Write(_levelStartText, text);
    Show(_levelStartScreen, activate);
}

void CameraAnchor::Describe(Engine::Schema<CameraAnchor>& type) {
    type.Field("_anchor", &CameraAnchor::_anchor).Field("_offset", &CameraAnchor::_offset);
}

void CameraAnchor::LateUpdate() {
    Engine::Camera* camera = KitConsole::CurrentCamera();
    if (!camera) return;
    Engine::Rect view = camera->ViewRect();
    // A view from (-8, -4.5) sized 16 by 9, with anchor (0, 1) and offset (0.5, -0.5), puts the
    // object at (-7.5, 4). Its z is kept, so its depth doesn't change.
    glm::vec2 at = view.min + view.size * _anchor + _offset;
    glm::vec3 now = GetObject().Position();
    GetObject().SetPosition({at.x, at.y, now.z});
}

}  // namespace Halvo
