/*
 * Routes the static tooltip calls to the panel of the system held in `current`, which Start sets
 * and OnDestroy clears. Show fills and reveals the panel, SetTarget tells it what to stand beside,
 * and both return quietly without a system or a panel.
 */
#include "foundation/widgets/TooltipSystem.h"

#include "engine/scene/Object.h"
#include "foundation/widgets/Tooltip.h"

namespace Tooltip {

void TooltipSystem::Describe(Engine::Schema<TooltipSystem>& type) {
    type.Field("tooltip", &TooltipSystem::tooltip)
        .Field("isTablet", &TooltipSystem::isTablet)
        .Field("multiplier", &TooltipSystem::multiplier);
}

void TooltipSystem::Start() {
    current = this;
    GetObject().SetActive(false);
}

// A replaced system going away leaves the live one in place.
void TooltipSystem::OnDestroy() {
    if (current.Get() == this) current = nullptr;
}

void TooltipSystem::Show(glm::vec2 position, const std::string& content, const std::string& header,
                         const std::string& subheader) {
    TooltipSystem* system = current.Get();
    if (!system) return;
    Tooltip* panel = system->tooltip.Get();
    if (!panel) return;
    // The texts go in before the panel is switched on, so it does not appear with the previous
    // ones.
    panel->SetText(position, content, header, subheader);
    panel->GetObject().SetActive(true);
}

void TooltipSystem::SetTarget(Engine::RectTransform* target) {
    TooltipSystem* system = current.Get();
    if (Tooltip* panel = system ? system->tooltip.Get() : nullptr) panel->SetTarget(target);
}

void TooltipSystem::Hide() {
    TooltipSystem* system = current.Get();
    if (!system) return;
    // Only the panel's object is switched off; its target stays set until the next SetTarget.
    if (Tooltip* panel = system->tooltip.Get()) panel->GetObject().SetActive(false);
}

}  // namespace Tooltip
