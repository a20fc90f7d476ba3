/*
 * Fills the loss screen each time it is shown, from the player, the sign-in state, the score and
 * the skill list; hiding only switches the object off. Each label or panel is optional and skipped
 * when its reference is empty.
 */
#include "game/ui/LossScreen.h"

#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/ui/GUI.h"
#include "game/ui/SkillList.h"

namespace Morvanthel {

std::string FinalScoreText() {
    RoundManager* run = RoundManager::Instance();
    ScoreManager* score = run ? run->ScoreManager() : nullptr;
    return score ? score->FinalScoreText() : std::string();
}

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
    bool signedIn = RunSignedIn();
    Player* player = RunPlayer();
    // Distance is measured from the world origin on x and y, and must exceed the limit: a player
    // at (6, 8) is exactly 10 away and does not count. Signed in but that close, the player sees
    // neither the field nor the hint.
    bool away = player && glm::length(glm::vec2(player->GetObject().Position())) > FinalWordsDistance;
    if (Engine::Object* area = _deathMessage.Get()) area->SetActive(away && signedIn);
    if (Engine::Object* hint = _loginMessage.Get()) hint->SetActive(!signedIn);
    if (Engine::Label* score = _scoreText.Get()) score->SetText(FinalScoreText());
    if (SkillList* list = _skillListLoss.Get()) list->PopulateSkills();
}

}  // namespace Morvanthel
