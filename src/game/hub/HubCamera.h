#pragma once
#include <glm/glm.hpp>

#include "engine/data/Curve.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Morvanthel {

class MenuMovement;

/// The hub's camera: follows the walker with a look-ahead and a lag, and zooms by the walker's
/// distance from the village centre along a designer curve.
class HubCamera : public Engine::Component {
public:
    static void Describe(Engine::Schema<HubCamera>& type);

    /// The look-ahead the walker sets (x of the offset).
    void SetLookAhead(float x) { _offset.x = x; }
    glm::vec3 Offset() const { return _offset; }

    static constexpr float BaseHeight = 3;
    static constexpr float CameraDepth = -10;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<MenuMovement> _player;
    float _aimOffset = 1;
    float _offsetLag = 0.1f;
    Engine::Curve _curve;
    float _cameraZoomZone = 10;
    int _minSize = 25;
    int _maxSize = 35;
    glm::vec3 _offset{0, BaseHeight, 0};
    static inline Engine::Ref<Engine::Object> _camTransform;
};

}  // namespace Morvanthel
