/*
 * Switches a skill panel on or off and, on opening, fills two labels and an image from the skill
 * it is handed. The labels are emptied and given a font before the skill is checked, so opening
 * with a null skill shows blank text and leaves the image as it was.
 */
#include "game/ui/SpecialSkillScreen.h"

#include "engine/render/text/Font.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/skills/SkillData.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

void SpecialSkillScreen::Describe(Engine::Schema<SpecialSkillScreen>& type) {
    type.Field("_gui", &SpecialSkillScreen::_gui)
        .Field("_selectedSkillText", &SpecialSkillScreen::_selectedSkillText)
        .Field("_selectedSkillInfo", &SpecialSkillScreen::_selectedSkillInfo)
        .Field("_skillImage", &SpecialSkillScreen::_skillImage)
        .Field("_ridedaFont", &SpecialSkillScreen::_ridedaFont)
        .Field("_defaultFont", &SpecialSkillScreen::_defaultFont);
}

void SpecialSkillScreen::ShowScreen(bool show, const std::shared_ptr<SkillData>& skill) {
    GetObject().SetActive(show);
    if (!show) return;
    for (Engine::Label* label : {_selectedSkillText.Get(), _selectedSkillInfo.Get()}) {
        if (!label) continue;
        label->SetText("");
        // A null skill falls back to the default font.
        label->SetFont(skill && skill->InRideda() ? _ridedaFont : _defaultFont);
    }
    if (!skill) return;
    if (Engine::Label* title = _selectedSkillText.Get()) title->SetText(skill->Title);
    if (Engine::Label* info = _selectedSkillInfo.Get()) info->SetText(skill->Description());
    if (Engine::Image* image = _skillImage.Get()) {
        image->SetSprite(skill->Icon());
        // A skill without an icon turns the image off instead of leaving it enabled with a null
        // sprite.
        image->SetEnabled(skill->Icon() != nullptr);
    }
}

}  // namespace Morvanthel
