#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Halvo {

/// The HUD of a cartridge game, drawn on the console's screen: lives, coins, points,
/// collectables and the power-up, and the menu, level start and end, game over, load and pause
/// screens.
class UI : public Engine::Component {
public:
    static void Describe(Engine::Schema<UI>& type);

    /// Shows the pause screen while the game is paused; follows the pause from now on.
    void ListenToPause();
    void SetPauseScreen();
    void DisablePauseScreen();
    /// Shows a share (0 to 1) of the load as a whole percentage.
    void SetLoadPercentage(float f);
    void SetLoadScreen(bool show);
    /// Shows one life icon per life left beyond the last: -1 hides them all.
    void SetLife(int i);
    void SetCoins(int coins);
    void SetPoints(int points);
    /// Shows a power-up's sprite; -1 hides it.
    void SetPowerup(int i);
    /// Lights the collectables found and darkens the rest.
    void SetCollectable(const std::vector<bool>& collectable);
    void TriggerMenuScreen(bool activate);
    void TriggerGameOverScreen(bool activate);
    void TriggerStartScreen(bool activate, const std::string& text);

    Engine::Object* LevelEndScreen() const { return _levelEndScreen.Get(); }
    Engine::Object* PregameScreen() const { return _pregameScreen.Get(); }

protected:
    void OnEnable() override { ListenToPause(); }
    void OnDisable() override;

private:
    static void Show(const Engine::Ref<Engine::Object>& screen, bool show);
    static void Tick(bool animate, const Engine::Ref<Engine::Animator>& animator);
    static void Write(const Engine::Ref<Engine::WorldText>& label, std::string text);

    Engine::Ref<Engine::Object> _gameOverScreen;
    Engine::Ref<Engine::Object> _menuScreen;
    Engine::Ref<Engine::Object> _levelStartScreen;
    Engine::Ref<Engine::Object> _levelEndScreen;
    Engine::Ref<Engine::Object> _pregameScreen;
    std::vector<Engine::Ref<Engine::Object>> _lifeIcons;
    Engine::Ref<Engine::WorldText> _coinText;
    Engine::Ref<Engine::WorldText> _pointsText;
    Engine::Ref<Engine::WorldText> _levelStartText;
    bool _animatePoints = false;
    bool _animateCoins = false;
    bool _animateCollectables = false;
    Engine::Ref<Engine::Animator> _pointsAnimator;
    Engine::Ref<Engine::Animator> _coinsAnimator;
    Engine::Ref<Engine::Animator> _collectablesAnimator;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _collectableSprites;
    Engine::Ref<Engine::SpriteRenderer> _powerupRenderer;
    std::vector<std::shared_ptr<Engine::Sprite>> _powerups;
    Engine::Ref<Engine::WorldText> _versionText;
    Engine::Ref<Engine::WorldText> _loadPercentageText;
    Engine::Ref<Engine::Object> _loadScreen;
    Engine::Ref<Engine::Object> _pauseScreen;
};

/// Keeps a HUD element at a fixed place of the game camera's view, such as its top-left corner.
class CameraAnchor : public Engine::Component {
public:
    static void Describe(Engine::Schema<CameraAnchor>& type);

protected:
    void LateUpdate() override;

private:
    glm::vec2 _anchor{0.5f};  ///< In view fractions from the bottom-left.
    glm::vec2 _offset{0};     ///< World units from the anchor.
};

}  // namespace Halvo
