/*
 * Switches the win panel and, on opening, refreshes its hint, score and skill list; hiding returns
 * before any of them is touched.
 */
#include "game/ui/WinScreen.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/ui/GUI.h"
#include "game/ui/LossScreen.h"
#include "game/ui/SkillList.h"

namespace Morvanthel {

void WinScreen::Describe(Engine::Schema<WinScreen>& type) {
    type.Field("_skillListWin", &WinScreen::_skillListWin)
        .Field("_scoreTextWin", &WinScreen::_scoreTextWin)
        .Field("_loginMessage", &WinScreen::_loginMessage);
}

void WinScreen::ShowScreen(bool show, const std::string&) {
    GetObject().SetActive(show);
    if (!show) return;
    // Set both ways on each opening, so a hint from an earlier run does not linger.
    if (Engine::Object* hint = _loginMessage.Get()) hint->SetActive(!RunSignedIn());
    if (Engine::Label* score = _scoreTextWin.Get()) score->SetText(FinalScoreText());
    if (SkillList* list = _skillListWin.Get()) list->PopulateSkills();
}

}  // namespace Morvanthel
