/*
 * Turns pointer events on an object into calls to the shared tooltip: entering shows the texts and
 * names the target, leaving hides the panel.
 */
#include "foundation/widgets/TooltipTrigger.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/TooltipSystem.h"

namespace Tooltip {

void TooltipTrigger::Describe(Engine::Schema<TooltipTrigger>& type) {
    type.Field("header", &TooltipTrigger::header)
        .Field("subheader", &TooltipTrigger::subheader)
        .Field("content", &TooltipTrigger::content);
}

void TooltipTrigger::OnPointerEnter() {
    glm::vec3 position = GetObject().Position();
    TooltipSystem::Show({position.x, position.y}, content, header, subheader);
    // Show does not touch the target, so without this call the panel would stay beside the
    // previous trigger's element.
    TooltipSystem::SetTarget(GetComponent<Engine::RectTransform>());
}

void TooltipTrigger::OnPointerExit() { TooltipSystem::Hide(); }

void TooltipTrigger::SetTooltip(const std::string& header_, const std::string& subheader_,
                                const std::string& content_) {
    // SetTooltip("", "", "Locked") changes the content alone, which also means that this call
    // cannot clear a text.
    if (!header_.empty()) header = header_;
    if (!subheader_.empty()) subheader = subheader_;
    if (!content_.empty()) content = content_;
}

}  // namespace Tooltip
