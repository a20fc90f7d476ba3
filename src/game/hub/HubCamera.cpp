/*
 * Moves the main camera after the walker and sets its zoom, once per LateUpdate. Nothing happens
 * while the camera or the walker is missing. The x of _offset comes in through SetLookAhead, while
 * its y is worked out at the end of one frame and used as the camera height in the next.
 */
#include "game/hub/HubCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/hub/MenuMovement.h"

namespace Morvanthel {

void HubCamera::Describe(Engine::Schema<HubCamera>& type) {
    type.Field("_player", &HubCamera::_player)
        .Field("_aimOffset", &HubCamera::_aimOffset)
        .Field("_offsetLag", &HubCamera::_offsetLag)
        .Field("_curve", &HubCamera::_curve)
        .Field("_cameraZoomZone", &HubCamera::_cameraZoomZone)
        .Field("_minSize", &HubCamera::_minSize)
        .Field("_maxSize", &HubCamera::_maxSize)
        .Field("_offset", &HubCamera::_offset);
}

void HubCamera::Awake() {
    Engine::Camera* main = Engine::Camera::Main();
    _camTransform = main ? &main->GetObject() : nullptr;
}

void HubCamera::LateUpdate() {
    Engine::Object* camera = _camTransform.Get();
    MenuMovement* player = _player.Get();
    if (!camera || !player) return;
    const glm::vec3 p = player->GetObject().Position();
    glm::vec3 c = camera->Position();
    const float t = std::clamp(_offsetLag, 0.0f, 1.0f);
    // Closes a share t of the gap: with a lag of 0.1, the camera at 0 and the target at 10, x
    // becomes 1.
    c.x += (p.x + _offset.x * _aimOffset - c.x) * t;
    c.y = _offset.y;
    c.z = CameraDepth;
    camera->SetPosition(c);

    // A zone of zero or less is replaced by 1, as the next line divides by it.
    const float zone = _cameraZoomZone > 0 ? _cameraZoomZone : 1;
    const float a = std::clamp(_curve.Evaluate(std::abs(std::clamp(p.x, -zone, zone)) / zone), 0.0f, 1.0f);
    _offset.y = BaseHeight - a;
    // With sizes 25 and 35, a = 0.5 gives 0.5 * 10 + 25 = 30 pixels per unit.
    if (auto* view = camera->GetComponent<Engine::Camera>())
        view->SetPixelsPerUnit(Engine::RoundHalfEven(a * float(_maxSize - _minSize) + float(_minSize)));
}

}  // namespace Morvanthel
