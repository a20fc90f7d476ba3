#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Tooltip {

class Tooltip;

/// Owns the one shared tooltip panel; triggers reach it through the static operations, which do
/// nothing while no system is live. The latest system to start wins.
class TooltipSystem : public Engine::Component {
public:
    static void Describe(Engine::Schema<TooltipSystem>& type);

    static void Show(glm::vec2 position, const std::string& content, const std::string& header = {},
                     const std::string& subheader = {});
    static void Hide();
    /// Places the shown panel beside the element it explains (see `Tooltip::SetTarget`).
    static void SetTarget(Engine::RectTransform* target);
    static float Multiplier() { return current ? current->multiplier : 1.0f; }

    static inline Engine::Ref<TooltipSystem> current;
    Engine::Ref<Tooltip> tooltip;
    bool isTablet = false;
    float multiplier = 1.0f;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tooltip
