/*
 * Collects one vote per user until the ballot is full, then grants the avatar a skill. Execute
 * counts votes and sets SkillReady; Update sees the flag outside a pause and calls Grant, which
 * clears the ballot and updates the panel.
 */
#include "game/audience/Vote.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/data/Random.h"
#include "foundation/core/PauseManager.h"
#include "game/audience/InvaderPanel.h"
#include "game/avatar/Player.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

void Vote::Describe(Engine::Schema<Vote>& type) {
    type.Field("_skills", &Vote::_skills)
        .Field("_requiredVotes", &Vote::_requiredVotes)
        .Field("_voters", &Vote::_voters)
        .Field("SkillReady", &Vote::SkillReady)
        .Field("_skillsAquired", &Vote::_skillsAquired)
        .Field("_voteSound", &Vote::_voteSound);
}

void Vote::Start() { _voters.clear(); }

bool Vote::Execute(const std::string& user, const std::vector<std::string>&, TwitchManager&) {
    // Votes are refused while a full ballot waits, since Grant clears _voters and would drop them.
    if (SkillReady || _skillsAquired >= int(_skills.size())) return false;
    if (std::find(_voters.begin(), _voters.end(), user) != _voters.end()) return false;
    _voters.push_back(user);
    if (auto* sound = _voteSound.Get()) sound->Play();
    if (InvaderPanel* panel = InvaderPanel::OfRun()) panel->OnVote(user, int(_voters.size()), _requiredVotes);
    // With 10 required votes, the tenth different user completes the ballot.
    if (int(_voters.size()) >= _requiredVotes) SkillReady = true;
    return true;
}

void Vote::Update() {
    if (Core::PauseManager::Pause || !SkillReady) return;
    Grant();
}

void Vote::Grant() {
    SkillReady = false;
    _voters.clear();
    // Counts completed ballots, not skills: it rises even when the avatar is dead or nothing is
    // left to offer, and Execute's limit relies on it.
    ++_skillsAquired;
    Player* player = RunPlayer();
    SkillManager* skills = RunSkillManager();
    // Without a skill manager a null list of learned skills is passed.
    auto offered = SkillManager::DoSkillScramble(_skills, skills ? &skills->LearnedSkills() : nullptr);
    std::string granted;
    // With every skill of the list learned the ballot gives nothing; it only starts anew.
    // A fallen avatar takes no skill: the ballot only starts anew.
    if (player && player->IsDead) return ResetPanel(nullptr);
    if (player && !offered.empty()) {
        auto skill = offered[size_t(Engine::Random::Gameplay().Range(0, int(offered.size())))];
        granted = skill->Title;
        // As a pickup's: the special-skill screen comes up and the skill takes effect with it.
        player->AddSpecialSkill(skill);
    }
    // Passes the title even if it is empty, so the panel still hears of the grant; the null
    // pointer used for a dead avatar skips that notice.
    ResetPanel(&granted);
}

void Vote::ResetPanel(const std::string* granted) {
    InvaderPanel* panel = InvaderPanel::OfRun();
    if (!panel) return;
    panel->ResetVote(0, _requiredVotes);
    if (granted) panel->OnVoteGranted(*granted);
}

}  // namespace Morvanthel
