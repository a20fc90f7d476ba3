#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class AudioSource;
class Font;
class Image;
class Label;
class RectTransform;
struct Sprite;
}  // namespace Engine

namespace Morvanthel {

class GUI;
class SkillData;

/// The five skill cards of a level-up: a marker glides to the highlighted card, the title and
/// description follow it, and a confirmed card plays its closing animation before the screen
/// hides. It keeps running while the game is paused, on unscaled time.
class LevelUpScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<LevelUpScreen>& type);

    static constexpr int CardCount = 5;
    static constexpr float MarkerSpeed = 12;            ///< Fraction of the way per second.
    static constexpr float SelectRepeatSeconds = 0.3f;  ///< A held direction steps this often.
    static constexpr float MoveThreshold = 0.2f;

    void ShowScreen(bool show);
    void SetSkillSelection(int index);
    void SetSkillText(const std::shared_ptr<SkillData>& skill, bool reveal);
    /// Takes the highlighted card: the avatar learns it and the closing animation starts.
    /// Ignored unless the screen waits for a choice, so that a card is never taken twice.
    void ConfirmSkill();
    /// The closing animation's start: the chosen card turns face up, the others are discarded.
    void SelectSkill();
    /// The closing animation is over: hides the screen and hands the run back.
    void HideSkills();
    /// A click or tap on a card: highlights it, or confirms it when it is highlighted already.
    void ClickCard(int index);

    bool IsSelectingSkill() const { return _isSelectingSkill; }

protected:
    void Update() override;

private:
    std::shared_ptr<SkillData> Offer(int index) const;
    bool HiddenSkills() const;
    void ShowCardFrame(int index, const std::shared_ptr<SkillData>& skill);
    void ShowIcon(int index, const std::shared_ptr<Engine::Sprite>& sprite);
    void Trigger(int card, const char* name) const;

    Engine::Ref<GUI> _gui;
    Engine::Ref<Engine::Label> _selectedSkillText;
    Engine::Ref<Engine::Label> _selectedSkillInfo;
    Engine::Ref<Engine::RectTransform> _selectedSkill;  ///< The moving selection marker.
    float _skillTargetPosition = 0;
    std::vector<float> _targetPositions;  ///< Marker x per card.
    std::vector<Engine::Ref<Engine::Image>> _skillImages;
    std::vector<Engine::Ref<Engine::Image>> _skillFrameImages;
    std::vector<std::shared_ptr<Engine::Sprite>> _skillFrameSprites;  ///< By skill rank.
    std::shared_ptr<Engine::Sprite> _hiddenSkill;
    Engine::Ref<Engine::Animator> _skillTitlePanel;
    Engine::Ref<Engine::Animator> _skillDescriptionPanel;
    Engine::Ref<Engine::AudioSource> _selectAudio;
    Engine::Ref<Engine::AudioSource> _confirmAudio;
    std::shared_ptr<Engine::Font> _ridedaFont;
    std::shared_ptr<Engine::Font> _defaultFont;
    bool _isSelectingSkill = false;
    float _skillSelectTimer = 0;
    float _animTimer = 0;
    float _animTimerDuration = 1;
    /// The cards as they were drawn for this screen; a later level-up draws anew.
    std::vector<std::shared_ptr<SkillData>> _offers;
};

}  // namespace Morvanthel
