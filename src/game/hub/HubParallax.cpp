/*
 * Places a backdrop layer from its own start, the camera's start and the camera's present
 * position, so no rounding error builds up over the frames.
 */
#include "game/hub/HubParallax.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Morvanthel {

void HubParallax::Describe(Engine::Schema<HubParallax>& type) {
    type.Field("_follow", &HubParallax::_follow);
}

void HubParallax::Start() {
    _startX = GetObject().Position().x;
    if (Engine::Camera* camera = Engine::Camera::Main()) _cameraStartX = camera->GetObject().Position().x;
}

void HubParallax::LateUpdate() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    glm::vec3 position = GetObject().Position();
    // A layer starting at 3 with a share of 0.5 stands at 3 + 10 * 0.5 = 8 once the camera has
    // gone from 2 to 12.
    position.x = _startX + (camera->GetObject().Position().x - _cameraStartX) * _follow;
    GetObject().SetPosition(position);
}

}  // namespace Morvanthel
