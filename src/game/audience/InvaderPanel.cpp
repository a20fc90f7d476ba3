/*
 * Keeps the audience part of the HUD current. Invaders, allies and others find the panel through
 * OfRun and report events to it; each spawn or kill shows a notice, changes a counter and rewrites
 * its label. Vote events show their count through ShowVotes, which fills both the bar and the
 * text. Notify creates the notices and limits how many are in view.
 */
#include "game/audience/InvaderPanel.h"

#include <fmt/format.h>

#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/audience/InvaderNotification.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/session/GameManager.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

void InvaderPanel::Describe(Engine::Schema<InvaderPanel>& type) {
    type.Field("_invaderNotification", &InvaderPanel::_invaderNotification)
        .Field("_invaderNotificationParent", &InvaderPanel::_invaderNotificationParent)
        .Field("_currentInvadersText", &InvaderPanel::_currentInvadersText)
        .Field("_currentAlliesText", &InvaderPanel::_currentAlliesText)
        .Field("_currentVotesText", &InvaderPanel::_currentVotesText)
        .Field("_voteSlider", &InvaderPanel::_voteSlider)
        .Field("_currentInvaders", &InvaderPanel::_currentInvaders)
        .Field("_currentAllies", &InvaderPanel::_currentAllies)
        .Field("_currentVotes", &InvaderPanel::_currentVotes);
}

// Walks from the run to its avatar to the HUD and gives null as soon as one link is missing, so
// callers must check the result. Ally and Invader rely on this when they start or are destroyed
// without a HUD.
InvaderPanel* InvaderPanel::OfRun() {
    RoundManager* run = RoundManager::Instance();
    Player* player = run ? run->Player() : nullptr;
    auto* gui = player ? dynamic_cast<GUI*>(player->Gui().Get()) : nullptr;
    return gui ? dynamic_cast<InvaderPanel*>(gui->InvaderPanel()) : nullptr;
}

void InvaderPanel::Awake() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->UseTwitch) {
        // With audience play off the panel's object is switched off, and the counters and labels
        // are left as they were.
        GetObject().SetActive(false);
        return;
    }
    _currentInvaders = 0;
    _currentAllies = 0;
    _currentVotes = 0;
    if (auto* text = _currentInvadersText.Get()) text->SetText("0");
    if (auto* text = _currentAlliesText.Get()) text->SetText("0");
    if (auto* text = _currentVotesText.Get()) text->SetText("0/0");
    // Set without notifying, so that filling the bar from code does not pass for a change made by
    // the user.
    if (auto* slider = _voteSlider.Get()) slider->SetValueWithoutNotify(0);
}

void InvaderPanel::Notify(const std::string& text) {
    if (!_invaderNotification) return;
    Engine::Object* parent = _invaderNotificationParent ? _invaderNotificationParent.Get() : &GetObject();
    std::vector<InvaderNotification*> shown;
    parent->GetComponentsInChildren(shown);
    // Makes room before the new notice is added. With six shown, only index 0 satisfies i + 6 <=
    // 6, so one goes and the new one makes six again; with five shown, none goes. Adding to i
    // instead of subtracting from the unsigned size avoids a wrap when fewer than six are shown.
    for (size_t i = 0; i + MaxNotices <= shown.size(); ++i) Engine::Destroy(shown[i]->GetObject());
    Engine::Object& notice = Engine::Content::Instantiate(*_invaderNotification, parent);
    if (auto* notification = notice.GetComponentInChildren<InvaderNotification>(true))
        notification->Set(text);
}

void InvaderPanel::OnSpawnInvader(const std::string& name) {
    Notify("Invaded by " + name + "!");
    ++_currentInvaders;
    if (auto* text = _currentInvadersText.Get()) text->SetText(std::to_string(_currentInvaders));
}

void InvaderPanel::OnKillInvader(const std::string& name) {
    Notify("Invader " + name + " killed!");
    // Relies on a matching OnSpawnInvader: Invader reports a kill only if its spawn was announced,
    // which keeps the count from falling below zero. OnKillAlly depends on Ally in the same way.
    --_currentInvaders;
    if (auto* text = _currentInvadersText.Get()) text->SetText(std::to_string(_currentInvaders));
}

void InvaderPanel::OnSpawnAlly(const std::string& name) {
    Notify("Assisted by " + name + "!");
    ++_currentAllies;
    if (auto* text = _currentAlliesText.Get()) text->SetText(std::to_string(_currentAllies));
}

void InvaderPanel::OnKillAlly(const std::string& name) {
    Notify("Ally " + name + " defeated!");
    --_currentAllies;
    if (auto* text = _currentAlliesText.Get()) text->SetText(std::to_string(_currentAllies));
}

void InvaderPanel::ShowVotes(int votes, int required) {
    if (auto* slider = _voteSlider.Get())
        slider->SetValueWithoutNotify(required > 0 ? float(votes) / float(required) : 0);
    if (auto* text = _currentVotesText.Get()) text->SetText(fmt::format("{0}/{1}", votes, required));
}

void InvaderPanel::OnVote(const std::string& name, int votes, int required) {
    Notify(name + " voted!");
    ShowVotes(votes, required);
}

// Refreshes the bar and the text like OnVote but without a notice, since no chatter voted.
void InvaderPanel::ResetVote(int votes, int required) { ShowVotes(votes, required); }

void InvaderPanel::OnVoteGranted(const std::string& skill) {
    Notify(skill.empty() ? "The chat's vote found nothing left to give" : "The chat granted " + skill + "!");
}

}  // namespace Morvanthel
