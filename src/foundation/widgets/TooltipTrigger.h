#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

namespace Tooltip {

/// Shows the shared tooltip with its texts while the pointer rests on its object.
class TooltipTrigger : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::Schema<TooltipTrigger>& type);

    void OnPointerEnter() override;
    void OnPointerExit() override;
    /// Each non-empty text replaces the trigger's text of that kind; empty ones leave it.
    void SetTooltip(const std::string& header_, const std::string& subheader_, const std::string& content_);

    std::string header;
    std::string subheader;
    std::string content;
};

}  // namespace Tooltip
