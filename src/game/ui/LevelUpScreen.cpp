/*
 * Runs a level-up choice in two phases told apart by _isSelectingSkill. ShowScreen(true) stores
 * the offers and highlights card 0; while the flag is set, Update turns stick movement into
 * SetSkillSelection calls and ClickCard does the same for the pointer. ConfirmSkill applies the
 * chosen offer and SelectSkill clears the flag, after which Update counts _animTimer down and
 * calls HideSkills. The highlighted index lives in the GUI's SelectedSkill, so without a GUI card
 * 0 counts as selected.
 */
#include "game/ui/LevelUpScreen.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/Player.h"
#include "game/avatar/Stats.h"
#include "game/session/InputHandler.h"
#include "game/skills/SkillManager.h"
#include "game/ui/GUI.h"

namespace Morvanthel {
namespace {

template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
    // The sign is tested before the cast, since -1 as size_t would become a huge number. Null
    // covers both a bad index and a reference that resolves to nothing, so callers need one check.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].Get() : nullptr;
}

}  // namespace

void LevelUpScreen::Describe(Engine::Schema<LevelUpScreen>& type) {
    type.Field("_gui", &LevelUpScreen::_gui)
        .Field("_selectedSkillText", &LevelUpScreen::_selectedSkillText)
        .Field("_selectedSkillInfo", &LevelUpScreen::_selectedSkillInfo)
        .Field("_selectedSkill", &LevelUpScreen::_selectedSkill)
        .Field("_skillTargetPosition", &LevelUpScreen::_skillTargetPosition)
        .Field("_targetPositions", &LevelUpScreen::_targetPositions)
        .Field("_skillImages", &LevelUpScreen::_skillImages)
        .Field("_skillFrameImages", &LevelUpScreen::_skillFrameImages)
        .Field("_skillFrameSprites", &LevelUpScreen::_skillFrameSprites)
        .Field("_hiddenSkill", &LevelUpScreen::_hiddenSkill)
        .Field("_skillTitlePanel", &LevelUpScreen::_skillTitlePanel)
        .Field("_skillDescriptionPanel", &LevelUpScreen::_skillDescriptionPanel)
        .Field("_selectAudio", &LevelUpScreen::_selectAudio)
        .Field("_confirmAudio", &LevelUpScreen::_confirmAudio)
        .Field("_ridedaFont", &LevelUpScreen::_ridedaFont)
        .Field("_defaultFont", &LevelUpScreen::_defaultFont)
        .Field("_isSelectingSkill", &LevelUpScreen::_isSelectingSkill)
        .Field("_skillSelectTimer", &LevelUpScreen::_skillSelectTimer)
        .Field("_animTimer", &LevelUpScreen::_animTimer)
        .Field("_animTimerDuration", &LevelUpScreen::_animTimerDuration)
        .Operation("ClickCard", &LevelUpScreen::ClickCard);
}

// There may be fewer offers than cards: with three offers, indexes 3 and 4 give null, which the
// code drawing texts, icons and frames accepts.
std::shared_ptr<SkillData> LevelUpScreen::Offer(int index) const {
    return index >= 0 && size_t(index) < _offers.size() ? _offers[size_t(index)] : nullptr;
}

bool LevelUpScreen::HiddenSkills() const {
    Player* player = RunPlayer();
    return player && player->Stats && player->Stats->HiddenSkills;
}

void LevelUpScreen::ShowCardFrame(int index, const std::shared_ptr<SkillData>& skill) {
    Engine::Image* frame = At(_skillFrameImages, index);
    if (!frame || _skillFrameSprites.empty()) return;
    // Ranks beyond the list reuse the last frame: with three sprites, rank 5 gives index 2. The
    // empty list has to be ruled out first, because clamp needs an upper bound that is not below
    // the lower one.
    int rank = std::clamp(skill ? skill->Rank() : 0, 0, int(_skillFrameSprites.size()) - 1);
    frame->SetSprite(_skillFrameSprites[size_t(rank)]);
}

void LevelUpScreen::ShowIcon(int index, const std::shared_ptr<Engine::Sprite>& sprite) {
    // A card without a picture shows its frame only, not a blank square.
    if (Engine::Image* image = At(_skillImages, index)) {
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
}

void LevelUpScreen::Trigger(int card, const char* name) const {
    if (Engine::Image* frame = At(_skillFrameImages, card))
        if (auto* animator = frame->GetComponent<Engine::Animator>()) animator->SetTrigger(name);
}

void LevelUpScreen::ShowScreen(bool show) {
    GetObject().SetActive(show);
    _isSelectingSkill = show;
    if (!show) return;
    SkillManager* skills = RunSkillManager();
    // The offers are stored before SetSkillSelection runs, because it reads the title and
    // description from them.
    _offers = skills ? skills->AvailableSkills() : std::vector<std::shared_ptr<SkillData>>{};
    // The marker is put straight on the first card, so it does not glide in from where the last
    // choice left it.
    if (Engine::RectTransform* marker = _selectedSkill.Get())
        marker->SetAnchoredPosition({_targetPositions.empty() ? 0.0f : _targetPositions[0], 0});
    SetSkillSelection(0);
    bool hidden = HiddenSkills();
    for (int i = 0; i < CardCount; ++i) {
        std::shared_ptr<SkillData> skill = Offer(i);
        ShowIcon(i, hidden ? _hiddenSkill : skill ? skill->Icon() : nullptr);
        ShowCardFrame(i, skill);
    }
}

void LevelUpScreen::SetSkillSelection(int index) {
    if (GUI* gui = _gui.Get()) gui->SelectedSkill = index;
    // An index without a position leaves the marker's target where it was.
    if (index >= 0 && size_t(index) < _targetPositions.size())
        _skillTargetPosition = _targetPositions[size_t(index)];
    SetSkillText(Offer(index), false);
    // Restarting the timer spaces out the steps of a held stick. It also delays the first stick
    // move after opening, since ShowScreen comes through here.
    _skillSelectTimer = SelectRepeatSeconds;
    if (Engine::Animator* panel = _skillTitlePanel.Get()) panel->SetTrigger("Reset");
    if (Engine::Animator* panel = _skillDescriptionPanel.Get()) panel->SetTrigger("Reset");
    Trigger(index, "Select");
    if (Engine::AudioSource* sound = _selectAudio.Get()) sound->Play();
}

void LevelUpScreen::SetSkillText(const std::shared_ptr<SkillData>& skill, bool reveal) {
    Engine::Label* title = _selectedSkillText.Get();
    Engine::Label* info = _selectedSkillInfo.Get();
    for (Engine::Label* label : {title, info}) {
        if (!label) continue;
        label->SetText("");
        label->SetFont(skill && skill->InRideda() ? _ridedaFont : _defaultFont);
    }
    // With reveal set the real text appears even when skills are hidden, which is how SelectSkill
    // names the card just taken.
    bool hide = HiddenSkills() && !reveal;
    if (title) title->SetText(hide ? "???" : skill ? skill->Title : "");
    if (info) info->SetText(hide ? "???" : skill ? skill->Description() : "");
}

void LevelUpScreen::ConfirmSkill() {
    // A second confirmation while the closing animation plays changes nothing.
    if (!_isSelectingSkill) return;
    if (Player* player = RunPlayer()) player->DoSkillUpdate(Offer(_gui ? _gui->SelectedSkill : 0));
    SelectSkill();
}

void LevelUpScreen::SelectSkill() {
    _isSelectingSkill = false;
    _animTimer = _animTimerDuration;
    int selected = _gui ? _gui->SelectedSkill : 0;
    SetSkillText(Offer(selected), true);
    if (Engine::AudioSource* sound = _confirmAudio.Get()) sound->Play();
    bool hidden = HiddenSkills();
    for (int i = 0; i < CardCount; ++i) {
        std::shared_ptr<SkillData> skill = Offer(i);
        // While skills are hidden, the chosen card alone shows its own icon; the others keep the
        // hidden picture.
        ShowIcon(i, i != selected && hidden ? _hiddenSkill : skill ? skill->Icon() : nullptr);
        ShowCardFrame(i, skill);
        Trigger(i, i == selected ? "Select" : "Discard");
    }
}

void LevelUpScreen::HideSkills() {
    // Hidden first: the skill manager may show the next waiting screen at once.
    ShowScreen(false);
    if (Player* player = RunPlayer()) {
        player->HideSkills();
    } else if (SkillManager* skills = RunSkillManager()) {
        skills->CloseScreen();
    }
}

void LevelUpScreen::ClickCard(int index) {
    if (!_isSelectingSkill || index < 0 || index >= CardCount) return;
    GUI* gui = _gui.Get();
    // Confirming by click goes through the GUI, so without one a click can only move the
    // highlight.
    if (gui && gui->SelectedSkill == index)
        gui->FinishLevelUp();
    else
        SetSkillSelection(index);
}

void LevelUpScreen::Update() {
    float dt = Engine::Time::UnscaledDeltaTime();
    if (Engine::RectTransform* marker = _selectedSkill.Get()) {
        glm::vec2 at = marker->AnchoredPosition();
        glm::vec2 target{_skillTargetPosition, 0};
        // The marker covers a share of the remaining distance, so it slows as it gets near. At a
        // dt of 0.02 the share is 0.02 * 12 = 0.24; from about 0.083 seconds the clamp holds it at
        // 1, so a long frame lands on the target instead of overshooting.
        marker->SetAnchoredPosition(at + (target - at) * std::clamp(dt * MarkerSpeed, 0.0f, 1.0f));
    }
    if (_skillSelectTimer >= 0) _skillSelectTimer -= dt;

    if (_isSelectingSkill) {
        if (_skillSelectTimer >= 0) return;
        RunServices* run = RunServices::Current();
        InputHandler* input = run ? run->RunInputHandler() : nullptr;
        float x = input ? input->Movement().x : 0;
        int selected = _gui ? _gui->SelectedSkill : 0;
        // Both directions wrap: right from card 4 gives 5 % 5 = 0, left from card 0 gives (0 + 5 -
        // 1) % 5 = 4. Adding CardCount first keeps the left side of % from going negative.
        if (x > MoveThreshold)
            SetSkillSelection((selected + 1) % CardCount);
        else if (x < -MoveThreshold)
            SetSkillSelection((selected + CardCount - 1) % CardCount);
        return;
    }
    // Reached only after the choice is made, so the closing time set by SelectSkill does not run
    // down while the player is still choosing.
    _animTimer -= dt;
    if (_animTimer < 0) HideSkills();
}

}  // namespace Morvanthel
