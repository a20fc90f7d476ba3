#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "game/run/RunHud.h"

namespace Engine {
class Image;
class Label;
class Object;
class Slider;
class TextField;
}  // namespace Engine

namespace Morvanthel {

class LevelUpScreen;
class LossScreen;
class PauseScreen;
class Player;
class RewardScreen;
class SkillData;
class SkillManager;
class SpecialSkillScreen;
class WinScreen;
struct SkillScreen;

/// The run's interface: the HUD (hearts, level, ammunition, reload, experience and stamina
/// bars, boss bar, timer) and the run's screens, which the avatar, the run and the enemies talk
/// to. The skill screens come up when the skill manager shows them; none of the screens pauses
/// anything by itself.
class GUI : public RunHud {
public:
    static void Describe(Engine::Schema<GUI>& type);

    static constexpr int StaminaWidthPerPoint = 4;
    static constexpr float StaminaHeight = 30;

    void SetHp(int hp, int maxHp) override;
    void SetLevelText(int level) override;
    void SetBullets(int bullets, int maxBullets) override;
    void SetReloadBar(bool show, float value) override;
    void SetXpSlider(float value) override;
    void SetStaminaSlider(float value) override;
    void UpdateStaminaSlider(int value) override;
    void SetEnemyHPBar(bool active, const std::string& name) override;
    void SetEnemyHP(float fraction) override;
    void ShowTimer(const std::string& text) override;
    void ShowPauseScreen(bool show) override;
    void ShowGameOver(bool show, const std::string& name) override;
    void ShowWinScreen(bool show, const std::string& name) override;
    void ShowRewardScreen(bool show) override;
    /// true shows the level-up screen; false confirms its card (ignored unless it awaits one).
    void ShowLevelUp(bool show) override;
    void ShowSpecialSkill(bool show, const std::shared_ptr<SkillData>& skill) override;
    void HideSkillScreens() override;
    void ResetUI() override;
    /// The control that confirms a level-up card: the home action's, ignored unless the screen
    /// awaits a choice.
    void FinishLevelUp();
    /// The controls that leave the other screens do what the home action does.
    void PressHome();
    void OnClickRestart();
    /// Back to the hub at once, without the journal post; the pause and the time scale are
    /// cleared as by any way out of the run.
    void Restart();

    /// True while the level-up screen waits for a card; false during its closing animation.
    bool LevelUpChoosing() const;
    std::string FinalMessage() const override;
    Engine::Component* InvaderPanel() const { return _invaderPanel.Get(); }
    LevelUpScreen* GetLevelUpScreen() const;

    /// Index 0 to 4 of the highlighted level-up card.
    int SelectedSkill = 0;

protected:
    void Start() override;

private:
    void OnSkillScreenShown(const SkillScreen& screen);

    std::vector<Engine::Ref<Engine::Image>> _hpImages;
    std::vector<Engine::Ref<Engine::Object>> _hpHolders;
    Engine::Ref<Engine::Slider> _xpSlider;
    Engine::Ref<Engine::Slider> _staminaSlider;
    Engine::Ref<Engine::Slider> _reloadSlider;
    Engine::Ref<PauseScreen> _pauseScreen;
    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::Label> _bulletText;
    Engine::Ref<Engine::TextField> _finalMessageInput;
    Engine::Ref<Engine::Object> _restartPanel;
    Engine::Ref<Engine::Object> _timerPanel;
    Engine::Ref<Engine::Label> _timerText;
    Engine::Ref<LevelUpScreen> _levelUpScreen;
    Engine::Ref<SpecialSkillScreen> _specialSkillScreen;
    Engine::Ref<LossScreen> _gameOverScreen;
    Engine::Ref<WinScreen> _winScreen;
    Engine::Ref<RewardScreen> _rewardScreen;
    Engine::Ref<Engine::Component> _invaderPanel;
    Engine::Ref<Engine::Label> _bossName;
    Engine::Ref<Engine::Slider> _enemyHp;
};

/// The avatar of the registered run, or null.
Player* RunPlayer();
/// The registered run avatar's skill manager, or null.
SkillManager* RunSkillManager();
/// True while someone is signed in to the account server.
bool RunSignedIn();

}  // namespace Morvanthel
