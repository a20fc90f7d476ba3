#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Halvo {

class ParallaxLayerData;

/// One background layer that follows the camera's travel by a share set by its depth: a deep
/// layer keeps up with the camera and seems far, a shallow one falls behind and scrolls past.
class ParallaxLayer : public Engine::Component {
public:
    /// Width that `HandleScroll` sets.
    static constexpr float ScrollLength = 240;

    static void Describe(Engine::Schema<ParallaxLayer>& type);

    void Initialize(Engine::Object* player, Engine::Camera* camera, const ParallaxLayerData& data);
    /// Places the layer for the camera's travel; a layer whose player or camera is gone stays put.
    void UpdateParallax();
    void HandleScroll() { _length = ScrollLength; }

    glm::vec2 Travel() const;
    float DistanceFromSubject() const;
    float ClippingPlane() const;
    float ParallaxFactor() const;
    float Length() const { return _length; }

private:
    glm::vec2 _offset{0};
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Object> _player;
    glm::vec2 _startPos{0};
    float _startZ = 0;
    float _length = 0;
    bool _lockX = false;
    bool _lockY = false;
};

}  // namespace Halvo
