/*
 * Passes the run's values and events on to HUD widgets and screens. Most methods are thin setters
 * that skip a widget that is not set, so a scene may leave some out. Skill screens take another
 * path: Start subscribes to the skill manager, whose event then sets the avatar's state and opens
 * the matching screen. Confirming a card and leaving a screen go back through the avatar's Pause,
 * and the free functions at the top find that avatar through the registered run.
 */
#include "game/ui/GUI.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/session/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/ui/LevelUpScreen.h"
#include "game/ui/LossScreen.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/RewardScreen.h"
#include "game/ui/SpecialSkillScreen.h"
#include "game/ui/WinScreen.h"

namespace Morvanthel {

// Looked up afresh on each call and null outside a run, so callers test the result and don't store
// it.
Player* RunPlayer() {
    RunServices* run = RunServices::Current();
    return run ? run->RunPlayer() : nullptr;
}

SkillManager* RunSkillManager() {
    Player* player = RunPlayer();
    return player ? player->SkillManager().Get() : nullptr;
}

bool RunSignedIn() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsSignedIn();
}

namespace {

void SetShown(const Engine::Ref<Engine::Slider>& slider, bool shown) {
    if (Engine::Slider* s = slider.Get()) s->GetObject().SetActive(shown);
}

}  // namespace

void GUI::Describe(Engine::Schema<GUI>& type) {
    type.Field("_hpImages", &GUI::_hpImages)
        .Field("_hpHolders", &GUI::_hpHolders)
        .Field("_xpSlider", &GUI::_xpSlider)
        .Field("_staminaSlider", &GUI::_staminaSlider)
        .Field("_reloadSlider", &GUI::_reloadSlider)
        .Field("_pauseScreen", &GUI::_pauseScreen)
        .Field("_levelText", &GUI::_levelText)
        .Field("_bulletText", &GUI::_bulletText)
        .Field("_finalMessageInput", &GUI::_finalMessageInput)
        .Field("_restartPanel", &GUI::_restartPanel)
        .Field("_timerPanel", &GUI::_timerPanel)
        .Field("_timerText", &GUI::_timerText)
        .Field("_levelUpScreen", &GUI::_levelUpScreen)
        .Field("_specialSkillScreen", &GUI::_specialSkillScreen)
        .Field("_gameOverScreen", &GUI::_gameOverScreen)
        .Field("_winScreen", &GUI::_winScreen)
        .Field("_rewardScreen", &GUI::_rewardScreen)
        .Field("_invaderPanel", &GUI::_invaderPanel)
        .Field("_bossName", &GUI::_bossName)
        .Field("_enemyHp", &GUI::_enemyHp)
        .Field("SelectedSkill", &GUI::SelectedSkill)
        .Operation("FinishLevelUp", &GUI::FinishLevelUp)
        .Operation("PressHome", &GUI::PressHome)
        .Operation("OnClickRestart", &GUI::OnClickRestart)
        .Operation("Restart", &GUI::Restart);
}

void GUI::Start() {
    // The avatar and its skill manager must be reachable by now: otherwise no listener is added,
    // and nothing here tries again later.
    if (SkillManager* skills = RunSkillManager()) skills->ScreenShown().Add(this, &GUI::OnSkillScreenShown);
}

void GUI::OnSkillScreenShown(const SkillScreen& screen) {
    Player* player = RunPlayer();
    if (player) player->SetCursor();  // the screen has set the pause: the hand points at the cards
    if (screen.kind == SkillScreen::Kind::LevelUp) {
        // The two skill screens share the display, so a special-skill screen still up is closed
        // before the cards appear.
        ShowSpecialSkill(false, nullptr);
        if (player) player->SetState(Player::GameState::Leveling);
        // A new level starts with an empty experience bar.
        SetXpSlider(0);
        SetLevelText(screen.level);
        ShowLevelUp(true);
    } else {
        // A granted skill takes effect as its screen comes up, in the order the screens show.
        if (player) {
            player->SetState(Player::GameState::GetSkill);
            player->DoSkillUpdate(screen.skill);
        }
        ShowSpecialSkill(true, screen.skill);
    }
}

void GUI::SetHp(int hp, int maxHp) {
    // Hearts show current points and holders the maximum: with hp 3 and maxHp 5, hearts 0 to 2 and
    // holders 0 to 4 are on. Values beyond the list's length switch on all there are, and zero or
    // less switches all off. An unset slot keeps its place in the count.
    for (size_t i = 0; i < _hpImages.size(); ++i)
        if (Engine::Image* heart = _hpImages[i].Get()) heart->SetEnabled(int(i) < hp);
    for (size_t i = 0; i < _hpHolders.size(); ++i)
        if (Engine::Object* holder = _hpHolders[i].Get()) holder->SetActive(int(i) < maxHp);
}

void GUI::SetLevelText(int level) {
    if (Engine::Label* label = _levelText.Get()) label->SetText("Level " + std::to_string(level));
}

void GUI::SetBullets(int bullets, int maxBullets) {
    if (Engine::Label* label = _bulletText.Get())
        label->SetText(std::to_string(bullets) + "/" + std::to_string(maxBullets));
}

void GUI::SetReloadBar(bool show, float value) {
    SetShown(_reloadSlider, show);
    // The value is written even when the bar is being hidden, so ResetUI can empty it and hide it
    // in one call. As with the other bars, no change event is raised.
    if (Engine::Slider* slider = _reloadSlider.Get()) slider->SetValueWithoutNotify(value);
}

void GUI::SetXpSlider(float value) {
    if (Engine::Slider* slider = _xpSlider.Get()) slider->SetValueWithoutNotify(value);
}

void GUI::SetStaminaSlider(float value) {
    if (Engine::Slider* slider = _staminaSlider.Get()) slider->SetValueWithoutNotify(value);
}

// Changes the bar's size, not its fill, which SetStaminaSlider sets: 25 points give a width of 25
// * 4 = 100 at the fixed height.
void GUI::UpdateStaminaSlider(int value) {
    if (Engine::Slider* slider = _staminaSlider.Get())
        if (auto* rect = slider->GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta({float(value * StaminaWidthPerPoint), StaminaHeight});
}

void GUI::SetEnemyHPBar(bool active, const std::string& name) {
    SetShown(_enemyHp, active);
    // Refilled on every call, so a new boss doesn't start with the fraction left by the last one;
    // SetEnemyHP lowers it from here.
    if (Engine::Slider* slider = _enemyHp.Get()) slider->SetValueWithoutNotify(1);
    if (Engine::Label* label = _bossName.Get()) label->SetText(name);
}

void GUI::SetEnemyHP(float fraction) {
    if (Engine::Slider* slider = _enemyHp.Get()) slider->SetValueWithoutNotify(fraction);
}

void GUI::ShowTimer(const std::string& text) {
    if (Engine::Label* label = _timerText.Get()) label->SetText(text);
}

void GUI::ShowPauseScreen(bool show) {
    if (PauseScreen* screen = _pauseScreen.Get()) screen->ShowPauseScreen(show);
}

void GUI::ShowGameOver(bool show, const std::string& name) {
    if (LossScreen* screen = _gameOverScreen.Get()) screen->ShowScreen(show, name);
    // The experience bar is the reverse of the end screen: hidden while it is up, back when it
    // closes.
    SetShown(_xpSlider, !show);
}

void GUI::ShowWinScreen(bool show, const std::string& name) {
    if (WinScreen* screen = _winScreen.Get()) screen->ShowScreen(show, name);
    SetShown(_xpSlider, !show);
}

void GUI::ShowRewardScreen(bool show) {
    if (RewardScreen* screen = _rewardScreen.Get()) screen->ShowScreen(show);
    // Both end screens are closed whether the reward screen is shown or hidden. Their objects are
    // switched off directly rather than through ShowGameOver or ShowWinScreen, which would bring
    // the experience bar back.
    if (LossScreen* screen = _gameOverScreen.Get()) screen->GetObject().SetActive(false);
    if (WinScreen* screen = _winScreen.Get()) screen->GetObject().SetActive(false);
}

void GUI::ShowLevelUp(bool show) {
    LevelUpScreen* screen = _levelUpScreen.Get();
    if (!screen) return;
    if (show)
        screen->ShowScreen(true);
    else
        screen->ConfirmSkill();
}

void GUI::ShowSpecialSkill(bool show, const std::shared_ptr<SkillData>& skill) {
    if (SpecialSkillScreen* screen = _specialSkillScreen.Get()) screen->ShowScreen(show, skill);
}

void GUI::HideSkillScreens() {
    if (LevelUpScreen* screen = _levelUpScreen.Get()) screen->ShowScreen(false);
    ShowSpecialSkill(false, nullptr);
}

void GUI::ResetUI() {
    if (LevelUpScreen* screen = _levelUpScreen.Get()) screen->GetObject().SetActive(false);
    SetReloadBar(false, 0);
    SetXpSlider(0);
    RunServices* run = RunServices::Current();
    // With no run registered the mode counts as endless, which keeps the timer panel hidden.
    GameMode mode = run ? run->RunGameMode() : GameMode::Endless;
    if (Engine::Object* panel = _timerPanel.Get()) panel->SetActive(mode != GameMode::Endless);
    SetLevelText(1);
}

bool GUI::LevelUpChoosing() const {
    LevelUpScreen* screen = _levelUpScreen.Get();
    // Being active is not enough, as the screen stays up during its closing animation; without the
    // second test a repeated press could confirm again.
    return screen && screen->GetObject().ActiveInHierarchy() && screen->IsSelectingSkill();
}

void GUI::FinishLevelUp() {
    if (!LevelUpChoosing()) return;
    if (Player* player = RunPlayer())
        player->Pause(true);
    else
        _levelUpScreen->ConfirmSkill();
}

void GUI::PressHome() {
    if (Player* player = RunPlayer()) player->Pause(true);
}

void GUI::OnClickRestart() {
    // Opens the restart panel and no more; the run is left when Restart is called.
    if (Engine::Object* panel = _restartPanel.Get()) panel->SetActive(true);
}

void GUI::Restart() { RoundManager::LeaveRun(); }

LevelUpScreen* GUI::GetLevelUpScreen() const { return _levelUpScreen.Get(); }

std::string GUI::FinalMessage() const {
    Engine::TextField* field = _finalMessageInput.Get();
    // An unset field reads the same as an empty one, so callers get a usable string either way.
    return field ? field->Text() : std::string();
}

}  // namespace Morvanthel
