/*
 * Builds the pool of level-up skills and queues the skill screens, showing one at a time under a
 * pause. Enqueue shows a screen at once if it can; otherwise Update or CloseScreen brings it up
 * later through ShowNext. The screen on display stays at the front of the queue until CloseScreen
 * removes it. Once DropScreens has run, new screens are refused.
 */
#include "game/skills/SkillManager.h"

#include <algorithm>

#include "engine/data/Random.h"
#include "foundation/core/PauseManager.h"

namespace Morvanthel {
namespace {

// Skills match by full ID, not by address, so two objects with the same ID count as one skill.
// Null entries are passed over.
bool Contains(const SkillManager::SkillList& list, const SkillData& skill) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& other) { return other && other->GetFullID() == skill.GetFullID(); });
}

}  // namespace

void SkillManager::Describe(Engine::Schema<SkillManager>& type) {
    type.Field("_skills", &SkillManager::_skills)
        .Field("_emptySkill", &SkillManager::_emptySkill)
        .Field("_availableSkills", &SkillManager::_availableSkills)
        .Field("_levelUpSkillCategories", &SkillManager::_levelUpSkillCategories);
}

void SkillManager::Setup(std::shared_ptr<ID::IdGroup> skills, std::shared_ptr<SkillData> emptySkill) {
    _skills = std::move(skills);
    _emptySkill = std::move(emptySkill);
    BuildPool();
}

void SkillManager::Awake() { BuildPool(); }

// Also forgets the learned skills, so calling Setup again starts the choice afresh. With no group,
// both lists end up empty.
void SkillManager::BuildPool() {
    _allLevelUpSkills.clear();
    _learnedSkills.clear();
    if (!_skills) return;
    std::vector<int> taken;
    for (auto& category : _skills->_categories) {
        int id = category._groupId;
        bool wanted = std::find(_levelUpSkillCategories.begin(), _levelUpSkillCategories.end(), id) !=
                      _levelUpSkillCategories.end();
        // When two categories share an ID, only the first one adds its skills.
        if (!wanted || std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
        taken.push_back(id);
        for (auto& object : category._list)
            if (auto skill = std::dynamic_pointer_cast<SkillData>(object)) _allLevelUpSkills.push_back(skill);
    }
}

// One learned skill out of the required ones is enough: a skill requiring A and B is offerable
// with only B learned. With learned null, only skills without requirements pass.
SkillManager::SkillList SkillManager::DoSkillScramble(const SkillList& list, const SkillList* learned) {
    SkillList offerable;
    for (auto& skill : list) {
        if (!skill) continue;
        auto& required = skill->RequiredSkills();
        bool met = required.empty() ||
                   (learned && std::any_of(required.begin(), required.end(),
                                           [&](const auto& r) { return r && Contains(*learned, *r); }));
        bool known = learned && Contains(*learned, *skill);
        if (met && !known) offerable.push_back(skill);
    }
    return offerable;
}

void SkillManager::ScrambleSkills() {
    SkillList offerable = DoSkillScramble(_allLevelUpSkills, &_learnedSkills);
    _offers.clear();
    for (int i = 0; i < OfferCount; ++i) {
        if (offerable.empty()) {
            _offers.push_back(_emptySkill);
            continue;
        }
        // Range's upper bound is taken as exclusive, since pick is an index: with 5 skills left it
        // runs from 0 to 4.
        int pick = Engine::Random::Gameplay().Range(0, int(offerable.size()));
        _offers.push_back(offerable[size_t(pick)]);
        // Removing the pick keeps one list entry from filling two offers. With two offerable
        // skills, the offers after the second are _emptySkill.
        offerable.erase(offerable.begin() + pick);
    }
}

void SkillManager::OfferLevelUp(int level) {
    SkillScreen screen;
    screen.kind = SkillScreen::Kind::LevelUp;
    screen.level = level;
    Enqueue(std::move(screen));
}

void SkillManager::OfferSpecialSkill(std::shared_ptr<SkillData> skill) {
    SkillScreen screen;
    screen.kind = SkillScreen::Kind::SpecialSkill;
    screen.skill = std::move(skill);
    Enqueue(std::move(screen));
}

void SkillManager::Enqueue(SkillScreen screen) {
    if (_dropped) return;
    _queue.push_back(std::move(screen));
    // Behind another screen or a pause (the pause menu), it waits its turn.
    if (!_showing && !Core::PauseManager::Pause) ShowNext();
}

void SkillManager::ShowNext() {
    if (_queue.empty()) return;
    // Set before the event goes out, so a screen queued by a handler waits behind this one.
    _showing = true;
    if (!Core::PauseManager::Pause) Core::PauseManager::SetPause(true);
    SkillScreen& screen = _queue.front();
    // Offers are drawn when the screen appears, not when it is queued, so they take account of
    // skills learned on earlier screens.
    if (screen.kind == SkillScreen::Kind::LevelUp) ScrambleSkills();
    _screenShown.Raise(screen);
}

void SkillManager::CloseScreen() {
    // Guards the pop below: a call with no screen showing changes nothing.
    if (!_showing) return;
    _queue.pop_front();
    _showing = false;
    // The pause stays on between consecutive screens and is lifted only after the last, before
    // _screensClosed is raised.
    if (!_queue.empty()) {
        ShowNext();
        return;
    }
    Core::PauseManager::SetPause(false);
    _screensClosed.Raise();
}

bool SkillManager::LevelUpWaiting() const {
    // Skips the front entry while it is on display: a single level-up screen being shown gives
    // false, and a second one behind it gives true.
    return std::any_of(_queue.begin() + (_showing ? 1 : 0), _queue.end(),
                       [](const SkillScreen& screen) { return screen.kind == SkillScreen::Kind::LevelUp; });
}

// Clearing _showing makes a later CloseScreen return at once. The pause is not touched here.
void SkillManager::DropScreens() {
    _queue.clear();
    _showing = false;
    _dropped = true;
}

void SkillManager::Update() {
    // A pause set elsewhere holds queued screens back; the first update after it ends shows the
    // next one.
    if (_dropped || Core::PauseManager::Pause) return;
    if (_showing)
        Core::PauseManager::SetPause(true);  // a screen holds the pause until it is left
    else if (!_queue.empty())
        ShowNext();
}

}  // namespace Morvanthel
