#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "foundation/idsystem/IdGroup.h"
#include "game/skills/SkillData.h"

namespace Morvanthel {

/// A screen that stops the run to hand the avatar a skill: five cards of a level-up, or one
/// special skill found in the world or won in a vote.
struct SkillScreen {
    enum class Kind { LevelUp, SpecialSkill };
    Kind kind = Kind::LevelUp;
    int level = 0;                     ///< The level reached (level-ups).
    std::shared_ptr<SkillData> skill;  ///< The skill granted (special skills).
};

/// The run's skill pool and its five-card draw, the skills learned in this run, and the line of
/// skill screens. Orbs and pickups keep arriving while a screen or the pause menu is up, so a
/// screen never toggles the pause: it sets it, and one that arrives while another screen or the
/// pause menu is up waits its turn. The cards of a level-up are drawn when its screen comes up,
/// after the choices before it have been learned.
class SkillManager : public Engine::Component {
public:
    static void Describe(Engine::Schema<SkillManager>& type);

    static constexpr int OfferCount = 5;
    using SkillList = std::vector<std::shared_ptr<SkillData>>;

    /// The skills of `list` that may be offered, in order: not learned yet (by full id), and with
    /// no requirement or at least one required skill learned. Without a learned list only
    /// skills without requirements pass.
    static SkillList DoSkillScramble(const SkillList& list, const SkillList* learned);

    /// Draws five different offerable skills of the pool into `AvailableSkills`, filling up with
    /// the empty card when fewer are left.
    void ScrambleSkills();
    /// The cards of the current level-up, index 0 to 4.
    const SkillList& AvailableSkills() const { return _offers; }
    /// Every skill applied to the avatar in this run, in order, repeats kept.
    const SkillList& LearnedSkills() const { return _learnedSkills; }
    void AddLearnedSkill(std::shared_ptr<SkillData> skill) { _learnedSkills.push_back(std::move(skill)); }
    const SkillList& AllLevelUpSkills() const { return _allLevelUpSkills; }

    /// Queues the screen of a level-up; it shows at once unless a screen or a pause is up.
    void OfferLevelUp(int level);
    /// Queues the screen of a special skill; it shows at once unless a screen or a pause is up.
    void OfferSpecialSkill(std::shared_ptr<SkillData> skill);
    /// The current screen has been left (its skill applied): the next one shows, or, when none
    /// waits, the pause is released.
    void CloseScreen();
    /// The run has ended: the screen shown and those waiting are dropped, and no screen comes
    /// up any more. The pause is left as it is.
    void DropScreens();
    /// The screen shown now, or null.
    const SkillScreen* CurrentScreen() const { return _showing ? &_queue.front() : nullptr; }
    /// Screens waiting behind the current one or behind a pause.
    size_t WaitingScreens() const { return _queue.size() - (_showing ? 1 : 0); }
    /// Whether a level-up screen waits behind the current one or behind a pause.
    bool LevelUpWaiting() const;

    /// Raised when a screen comes up (the pause is set and, for a level-up, the cards drawn).
    Engine::Event<const SkillScreen&>& ScreenShown() { return _screenShown; }
    /// Raised when the last screen has been left and the pause released.
    Engine::Event<>& ScreensClosed() { return _screensClosed; }

    /// Fills the manager in code (tests, tools); content sets the fields through the description.
    void Setup(std::shared_ptr<ID::IdGroup> skills, std::shared_ptr<SkillData> emptySkill);

protected:
    void Awake() override;
    /// Shows a waiting screen once the pause that held it back is over, and keeps the pause set
    /// while a screen is up.
    void Update() override;

private:
    void BuildPool();
    void Enqueue(SkillScreen screen);
    void ShowNext();

    std::shared_ptr<ID::IdGroup> _skills;
    std::shared_ptr<SkillData> _emptySkill;
    SkillList _availableSkills;  ///< Kept for designers; the draw uses the pool.
    std::vector<int> _levelUpSkillCategories{0, 1, 2, 3, 4, 5, 6, 7};

    SkillList _offers;
    SkillList _learnedSkills;
    SkillList _allLevelUpSkills;
    std::deque<SkillScreen> _queue;
    bool _showing = false;
    bool _dropped = false;
    Engine::Event<const SkillScreen&> _screenShown;
    Engine::Event<> _screensClosed;
};

}  // namespace Morvanthel
