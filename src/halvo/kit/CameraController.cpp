/*
 * Drives whichever camera KitConsole reports as current, looking it up on each call instead of
 * storing it. Update eases the view toward the player plus an offset, SnapCamera jumps there in
 * one step, and Shake starts a task that moves the camera on its own over several frames.
 */
#include "halvo/kit/CameraController.h"

#include <algorithm>

#include "engine/data/Curve.h"
#include "engine/data/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Task.h"
#include "halvo/kit/KitConsole.h"

namespace Halvo {
namespace {

Engine::Task<void> ShakeCamera(Engine::Ref<Engine::Camera> camera, float duration, float intensity) {
    Engine::Curve ease({{0, 1, 0, 0}, {1, 0, 0, 0}});
    glm::vec3 start = camera->GetObject().Position();
    // The strength fades from full to zero over the duration: with intensity 0.2, halfway through,
    // k is 0.1, so the camera lies at most 0.1 units from its start.
    float t = 0;
    while (t < duration) {
        t += Engine::Time::DeltaTime();
        glm::vec2 p = Engine::Random::Cosmetic().InsideUnitCircle();
        float k = intensity * ease.Evaluate(t / duration);
        // The camera can vanish between frames, so it is fetched again after each wait and the
        // task ends quietly without it.
        Engine::Camera* shaken = camera.Get();
        if (!shaken) co_return;
        glm::vec3 now = shaken->GetObject().Position();
        shaken->GetObject().SetPosition({start.x + p.x * k, start.y + p.y * k, now.z});
        co_await Engine::NextFrame();
    }
    if (Engine::Camera* shaken = camera.Get()) shaken->GetObject().SetPosition(start);
}

}  // namespace

void CameraController::Describe(Engine::Schema<CameraController>& type) {
    type.Field("_followPlayer", &CameraController::_followPlayer)
        .Field("_offset", &CameraController::_offset)
        .Field("_lag", &CameraController::_lag)
        .Field("_player", &CameraController::_player)
        .Operation("SnapCamera", &CameraController::SnapCamera);
}

void CameraController::Update() {
    Engine::Object* player = _player.Get();
    Engine::Camera* camera = KitConsole::CurrentCamera();
    if (!_followPlayer || !player || !camera) return;
    Engine::Object& view = camera->GetObject();
    glm::vec3 at = view.Position();
    // The share is per frame, not per second: with a lag of 0.1 and 10 units to go, the camera
    // moves 1, then 0.9. Clamping to 1 prevents overshooting. The z of _offset counts too, so it
    // sets the camera's depth relative to the player.
    view.SetPosition(at + std::clamp(_lag, 0.0f, 1.0f) * (player->Position() + _offset - at));
}

void CameraController::SnapCamera() {
    Engine::Object* player = _player.Get();
    Engine::Camera* camera = KitConsole::CurrentCamera();
    if (player && camera) camera->GetObject().SetPosition(player->Position() + _offset);
}

void CameraController::Shake(float duration, float intensity) {
    Engine::Camera* camera = KitConsole::CurrentCamera();
    if (!camera) return;
    Engine::Tasks::Adopt(ShakeCamera(*camera, duration, intensity), nullptr);
}

}  // namespace Halvo
