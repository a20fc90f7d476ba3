#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/Types.h"

namespace Halvo {

/// One background layer: its image tiled over an area, its tint, its depth and drawing order.
class ParallaxLayerData {
public:
    static void Describe(Engine::Schema<ParallaxLayerData>& type);

    std::shared_ptr<Engine::Sprite> _sprite;
    Engine::Color _color = Engine::Color::White();
    float _zDistance = 0;  ///< Depth behind the player; deeper layers seem farther away.
    glm::vec2 _tiling{0};  ///< Size of the tiled area in world units.
    glm::vec2 _offset{0};  ///< Added to the layer's start position.
    int _sortOrder = 0;
    bool _lockYAxis = false;
    bool _lockXAxis = false;
    bool _isAnimated = false;
    std::shared_ptr<Engine::AnimatorController> _animator;  ///< Used when animated.
};

}  // namespace Halvo
