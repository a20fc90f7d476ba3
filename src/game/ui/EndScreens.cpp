/*
 * Fills the loss and win screens as they are shown. Each ShowScreen first switches its own object
 * and, when hiding, stops there, leaving the old texts in place until the next showing. Score,
 * sign-in state and skill list are read afresh at each showing, and any widget that is not set is
 * skipped.
 */
#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/avatar/Player.h"
#include "game/session/GameManager.h"
#include "game/ui/GUI.h"
#include "game/ui/LossScreen.h"
#include "game/ui/RunUiInterfaces.h"
#include "game/ui/SkillList.h"
#include "game/ui/WinScreen.h"

namespace Morvanthel {
namespace {

bool SignedIn() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsSignedIn();
}

std::string FinalScoreText() {
    RunScreenHost* host = RunScreenHost::Current();
    // Without a current host the score label is set to an empty text, which also wipes a score
    // from an earlier showing.
    return host ? host->FinalScoreText() : std::string();
}

}  // namespace

void LossScreen::Describe(Engine::Schema<LossScreen>& type) {
    type.Field("_scoreText", &LossScreen::_scoreText)
        .Field("_deathMessage", &LossScreen::_deathMessage)
        .Field("_nameText", &LossScreen::_nameText)
        .Field("_loginMessage", &LossScreen::_loginMessage)
        .Field("_skillListLoss", &LossScreen::_skillListLoss);
}

void LossScreen::ShowScreen(bool show, const std::string& name) {
    GetObject().SetActive(show);
    if (!show) return;
    if (Engine::Label* label = _nameText.Get()) label->SetText("Final words of Brelka " + name);
    bool signedIn = SignedIn();
    Player* player = RunPlayer();
    // Distance is measured from the world origin in the x-y plane, with z dropped: an avatar at
    // (3, 4) is 5 away. It must exceed the limit, and without a player the result is false.
    bool away = player && glm::length(glm::vec2(player->GetObject().Position())) > FinalWordsDistance;
    // Signed out, the player sees the login hint instead of the message area; signed in but too
    // near the origin, neither of them.
    if (Engine::Object* area = _deathMessage.Get()) area->SetActive(away && signedIn);
    if (Engine::Object* hint = _loginMessage.Get()) hint->SetActive(!signedIn);
    if (Engine::Label* score = _scoreText.Get()) score->SetText(FinalScoreText());
    if (SkillList* list = _skillListLoss.Get()) list->PopulateSkills();
}

void WinScreen::Describe(Engine::Schema<WinScreen>& type) {
    type.Field("_skillListWin", &WinScreen::_skillListWin)
        .Field("_scoreTextWin", &WinScreen::_scoreTextWin)
        .Field("_loginMessage", &WinScreen::_loginMessage);
}

// The name is part of the signature GUI calls, but the win screen has no text that uses it.
void WinScreen::ShowScreen(bool show, const std::string&) {
    GetObject().SetActive(show);
    if (!show) return;
    if (Engine::Object* hint = _loginMessage.Get()) hint->SetActive(!SignedIn());
    if (Engine::Label* score = _scoreTextWin.Get()) score->SetText(FinalScoreText());
    if (SkillList* list = _skillListWin.Get()) list->PopulateSkills();
}

}  // namespace Morvanthel
