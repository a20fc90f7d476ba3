#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Label;
class LayoutElement;
class Object;
class RectTransform;
}  // namespace Engine

namespace Tooltip {

/// The tooltip panel: a header, a subheader and a content text; long texts give the panel a
/// fixed width so that they wrap. Given the element it explains, it stands beside that element
/// and clear of the panels it is told to avoid and of every control on the screen, whatever the
/// shape of the screen.
class Tooltip : public Engine::Component {
public:
    static void Describe(Engine::Schema<Tooltip>& type);

    /// Empty texts hide their label. The position is not used: the panel stays where it is laid out.
    void SetText(glm::vec2 position, const std::string& content, const std::string& header = {},
                 const std::string& subheader = {});
    /// The pointer as a local point of the tablet container on a world-space canvas (z 0), else
    /// in screen pixels.
    glm::vec3 GetMouseCoordsInCanvas(const Engine::Camera* camera, bool worldCanvas) const;
    /// The element it explains now; null keeps the panel where it is laid out.
    void SetTarget(Engine::RectTransform* target);

    /// Where a panel of `size` stands for `target`, inside `bounds` (one space, y up): under it,
    /// moved further down past any of `avoid` or `controls` it meets, else over it, moved up
    /// likewise; of the two, the nearer that covers nothing (under it on a tie). Else the nearest place that
    /// covers no control and, after that, as little of `avoid` as can be; the target itself counts as a
    /// control.
    static Engine::Rect Placement(const Engine::Rect& target, glm::vec2 size, const Engine::Rect& bounds,
                                  std::span<const Engine::Rect> avoid,
                                  std::span<const Engine::Rect> controls = {});

    /// Preferred width of the panel when any text is longer than the wrap limit.
    static constexpr float WrappedWidth = 400;
    /// Space between the panel and the element it explains, in screen pixels.
    static constexpr float TargetGap = 8;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Label> _headerField;
    Engine::Ref<Engine::Label> _subheaderField;
    Engine::Ref<Engine::Label> _contentField;
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    int _characterWrapLimit = 0;
    Engine::Ref<Engine::RectTransform> _tabletContainer;  ///< Holds the panel on world-space canvases.
    glm::vec2 _offset{0};
    std::vector<Engine::Ref<Engine::Object>> _avoid;  ///< Panels it must not cover while they show.
    Engine::Ref<Engine::RectTransform> _target;
    std::vector<Engine::Rect> _lastInputs;  ///< What the last placement was made from.
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _isReady = false;
};

}  // namespace Tooltip
