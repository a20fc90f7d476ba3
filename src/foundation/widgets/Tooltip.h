#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Label;
class LayoutElement;
class RectTransform;
}  // namespace Engine

namespace Tooltip {

/// The tooltip panel: a header, a subheader and a content text; long texts give the panel a
/// fixed width so that they wrap.
class Tooltip : public Engine::Component {
public:
    static void Describe(Engine::Schema<Tooltip>& type);

    /// Empty texts hide their label. The position is not used: the panel stays where it is laid out.
    void SetText(glm::vec2 position, const std::string& content, const std::string& header = {},
                 const std::string& subheader = {});
    /// The pointer as a local point of the tablet container on a world-space canvas (z 0), else
    /// in screen pixels.
    glm::vec3 GetMouseCoordsInCanvas(const Engine::Camera* camera, bool worldCanvas) const;

    /// Preferred width of the panel when any text is longer than the wrap limit.
    static constexpr float WrappedWidth = 400;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Label> _headerField;
    Engine::Ref<Engine::Label> _subheaderField;
    Engine::Ref<Engine::Label> _contentField;
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    int _characterWrapLimit = 0;
    Engine::Ref<Engine::RectTransform> _tabletContainer;  ///< Holds the panel on world-space canvases.
    glm::vec2 _offset{0};
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _isReady = false;
};

}  // namespace Tooltip
