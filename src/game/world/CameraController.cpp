/*
 * Moves the main camera part of the way to the avatar's look-ahead point in LateUpdate, and adds
 * random jolts from a task that runs across frames. Initialize must run first, since it fills the
 * camera reference that following, snapping and shaking share. That reference is static, so
 * OneTimeScreenShake can shake the camera without holding a controller.
 */
#include "game/world/CameraController.h"

#include <algorithm>

#include "engine/data/Curve.h"
#include "engine/data/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/session/InputHandler.h"

namespace Morvanthel {

namespace {

constexpr float RumbleSeconds = 0.8f, RumbleIntensity = 0.8f;
/// The shake at the avatar, and how much of it fades out over `FadeDistance` units.
constexpr float NearFactor = 1.2f, FadeFactor = 1.1f, FadePerUnit = 0.1f;

Engine::Object* AvatarObject() {
    RoundManager* run = RoundManager::Instance();
    Player* player = run ? run->Player() : nullptr;
    return player ? &player->GetObject() : nullptr;
}

}  // namespace

void CameraController::Describe(Engine::Schema<CameraController>& type) {
    type.Field("_aimOffset", &CameraController::_aimOffset)
        .Field("_offsetLag", &CameraController::_offsetLag)
        .Field("_offset", &CameraController::_offset)
        .Field("_player", &CameraController::_player)
        .Field("_cam", &CameraController::_cam);
}

void CameraController::Initialize() {
    if (Engine::Camera* main = Engine::Camera::Main()) {
        _cam = Engine::Ref<Engine::Camera>(main);
        _camTransform = main->GetObjectRef();
    }
    if (Engine::Object* avatar = AvatarObject()) _player = Engine::Ref<Engine::Object>(avatar);
}

glm::vec3 CameraController::Target() const {
    // Without an avatar the target is the world origin plus the look-ahead.
    glm::vec3 avatar = _player ? _player->Position() : glm::vec3(0);
    return {avatar.x + _aimOffset * _offset.x, avatar.y + _aimOffset * _offset.y, CameraZ};
}

void CameraController::Snap() {
    if (Engine::Object* cam = _camTransform.Get()) cam->SetPosition(Target());
}

void CameraController::LateUpdate() {
    Engine::Object* cam = _camTransform.Get();
    if (!cam || !_player) return;
    cam->SetPosition(FollowStep(cam->Position(), Target(), _offsetLag));
}

// With lag 0.1, a camera at 0 and a target at 10 goes to 1, then to 1.9, slowing as it nears. The
// clamp keeps a lag above 1 from overshooting. The step is per call and not scaled by time.
glm::vec3 CameraController::FollowStep(glm::vec3 from, glm::vec3 target, float lag) {
    return from + (target - from) * std::clamp(lag, 0.0f, 1.0f);
}

// Uses the current main camera while `_cam` is unset; with no camera at all, the screen
// coordinates come back unchanged.
glm::vec3 CameraController::ScreenPoint(glm::vec2 screen) const {
    Engine::Camera* cam = _cam ? _cam.Get() : Engine::Camera::Main();
    return cam ? cam->ScreenToWorld(glm::vec3(screen, 0)) : glm::vec3(screen, 0);
}

void CameraController::SetZoom(int pixelsPerUnit) {
    if (Engine::Camera* cam = _cam.Get()) cam->SetPixelsPerUnit(pixelsPerUnit);
}

void CameraController::ShakeMain(float duration, float intensity) {
    Engine::Tasks::Adopt(ShakeSteps(duration, intensity));
}

Engine::Task<void> CameraController::ShakeSteps(float duration, float intensity) {
    const Engine::Curve ease({{0, 1, 0, 0}, {1, 0, 0, 0}});
    float elapsed = 0;
    glm::vec3 before{0};
    bool moved = false;
    // A duration of zero or less skips the loop, so the division by it below is never reached.
    while (elapsed < duration) {
        Engine::Object* cam = _camTransform.Get();
        if (!cam) co_return;
        // Read afresh each frame, so movement by the follow and by other shakes becomes the base
        // of this jolt instead of being undone.
        before = cam->Position();
        moved = true;
        elapsed += Engine::Time::DeltaTime();
        glm::vec2 jolt =
            Engine::Random::Cosmetic().InsideUnitCircle() * (intensity * ease.Evaluate(elapsed / duration));
        cam->SetPosition(before + glm::vec3(jolt, 0));
        co_await Engine::NextFrame();
    }
    // Returns to the position read before the last jolt. Without `moved`, a shake that ran no step
    // would send the camera to the origin.
    if (Engine::Object* cam = _camTransform.Get(); cam && moved) cam->SetPosition(before);
}

void OneTimeScreenShake::Describe(Engine::Schema<OneTimeScreenShake>& type) {
    type.Field("_duration", &OneTimeScreenShake::_duration)
        .Field("_intensity", &OneTimeScreenShake::_intensity)
        .Field("_playerDistanceEffect", &OneTimeScreenShake::_playerDistanceEffect)
        .Field("_actualIntensity", &OneTimeScreenShake::_actualIntensity);
}

float OneTimeScreenShake::IntensityAt(float distance) const {
    if (!_playerDistanceEffect) return _intensity;
    return _intensity * (NearFactor - FadeFactor * std::min(distance * FadePerUnit, 1.0f));
}

void OneTimeScreenShake::OnEnable() {
    InputHandler::Rumble(RumbleSeconds, RumbleIntensity);
    Engine::Object* avatar = AvatarObject();
    // A missing avatar counts as distance 0, which gives the strongest shake. The rumble above is
    // the same at every distance.
    float distance = avatar ? glm::distance(avatar->Position(), GetObject().Position()) : 0;
    _actualIntensity = IntensityAt(distance);
    CameraController::ShakeMain(_duration, _actualIntensity);
}

}  // namespace Morvanthel
