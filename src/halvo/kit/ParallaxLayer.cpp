/*
 * Moves a tiled background sprite by a fraction of the camera's distance from the layer's start
 * point. Initialize records that start point, the depth and the look from the layer's data.
 * UpdateParallax then derives the fraction from the layer's depth relative to the player and the
 * camera's clip planes. Each position is computed afresh from the start point, so no error builds
 * up over frames. The schema of the layer data is defined here too.
 */
#include "halvo/kit/ParallaxLayer.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "halvo/kit/ParallaxLayerData.h"

namespace Halvo {

void ParallaxLayer::Describe(Engine::Schema<ParallaxLayer>& type) {
    type.Field("_offset", &ParallaxLayer::_offset)
        .Field("_sprite", &ParallaxLayer::_sprite)
        .Field("_camera", &ParallaxLayer::_camera)
        .Field("_player", &ParallaxLayer::_player);
}

void ParallaxLayer::Initialize(Engine::Object* player, Engine::Camera* camera,
                               const ParallaxLayerData& data) {
    _camera = camera;
    _player = player;
    Engine::Object& self = GetObject();
    glm::vec3 local = self.LocalPosition();
    // The start point is wherever the object stands now, so a repeated call takes the already
    // shifted position as its new origin.
    _startPos = {local.x, local.y};
    self.SetLocalPosition({local.x, local.y, data._zDistance});
    _startZ = data._zDistance;
    Engine::SpriteRenderer* sprite = _sprite.Get();
    // A renderer assigned through the schema wins; the one on this object is only the fallback.
    if (!sprite) sprite = GetComponent<Engine::SpriteRenderer>();
    if (sprite) {
        _sprite = sprite;
        sprite->SetSprite(data._sprite);
        sprite->SetDrawMode(Engine::SpriteDrawMode::Tiled);
        sprite->SetSize(data._tiling);
        sprite->SetColor(data._color);
        sprite->SetOrder(data._sortOrder);
    }
    _offset = data._offset;
    _lockX = data._lockXAxis;
    _lockY = data._lockYAxis;
    if (data._isAnimated && data._animator) self.AddComponent<Engine::Animator>(data._animator);
    // This is the width of a single sprite, not of the tiled area, and 0 without a sprite.
    _length = data._sprite ? data._sprite->WorldSize().x : 0;
}

glm::vec2 ParallaxLayer::Travel() const {
    glm::vec3 camera = _camera->GetObject().LocalPosition();
    return glm::vec2(camera.x, camera.y) - _startPos;
}

// Positive means deeper than the player. This and the methods built on it use _player or _camera
// unchecked, so both must be alive; UpdateParallax tests them first.
float ParallaxLayer::DistanceFromSubject() const {
    return GetObject().LocalPosition().z - _player->Position().z;
}

float ParallaxLayer::ClippingPlane() const {
    const Engine::Camera& camera = *_camera;
    float z = camera.GetObject().LocalPosition().z;
    return z + (DistanceFromSubject() > 0 ? camera.FarClipPlane() : camera.NearClipPlane());
}

// With the camera at z -10, a far plane of 1000 and the player at z 0, a layer at z 99 gets 99 /
// 990 = 0.1. In front of the player the near plane is used: with 0.3 the divisor is -9.7, so the
// factor turns negative and the layer moves against the camera.
float ParallaxLayer::ParallaxFactor() const { return std::abs(DistanceFromSubject()) / ClippingPlane(); }

void ParallaxLayer::UpdateParallax() {
    if (!_camera || !_player || _player->IsDestroyed()) return;
    float f = ParallaxFactor();
    glm::vec2 travel = Travel();
    // A start of 2, a camera at 10 and a factor of 0.5 give 2 + 8 * 0.5 = 6 before the offset. A
    // locked axis ignores the camera but still gets its offset.
    float x = _startPos.x + _offset.x + (_lockX ? 0 : travel.x * f);
    float y = _startPos.y + _offset.y + (_lockY ? 0 : travel.y * f);
    GetObject().SetLocalPosition({x, y, _startZ});
}

}  // namespace Halvo

namespace Halvo {

// _isAnimated and _animator work as a pair: the layer adds an animator only when the flag is set
// and a controller is present.
void ParallaxLayerData::Describe(Engine::Schema<ParallaxLayerData>& type) {
    type.Field("_sprite", &ParallaxLayerData::_sprite)
        .Field("_color", &ParallaxLayerData::_color)
        .Field("_zDistance", &ParallaxLayerData::_zDistance)
        .Field("_tiling", &ParallaxLayerData::_tiling)
        .Field("_offset", &ParallaxLayerData::_offset)
        .Field("_sortOrder", &ParallaxLayerData::_sortOrder)
        .Field("_lockYAxis", &ParallaxLayerData::_lockYAxis)
        .Field("_lockXAxis", &ParallaxLayerData::_lockXAxis)
        .Field("_isAnimated", &ParallaxLayerData::_isAnimated)
        .Field("_animator", &ParallaxLayerData::_animator);
}

}  // namespace Halvo
