#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/tasks/Task.h"
#include "game/avatar/RunInterfaces.h"

namespace Engine {
class Camera;
}

namespace Morvanthel {

/// The run's follow camera: it trails the avatar with a look-ahead along the aim, and shakes.
class CameraController : public AvatarCamera {
public:
    static constexpr float CameraZ = -10;

    static void Describe(Engine::Schema<CameraController>& type);

    /// Takes the scene's main camera and the avatar.
    void Initialize() override;
    /// Puts the camera on the follow target at once.
    void Snap() override;
    glm::vec3 ScreenPoint(glm::vec2 screen) const override;
    void SetOffset(glm::vec3 offset) override { _offset = offset; }
    void Shake(float duration, float intensity) override { ShakeMain(duration, intensity); }
    void SetZoom(int pixelsPerUnit) override;

    /// Shakes the main camera for a while; shakes that overlap add up.
    static void ShakeMain(float duration, float intensity);
    /// One frame of the follow: the fraction `lag` (clamped to [0, 1]) of the way to the target.
    static glm::vec3 FollowStep(glm::vec3 from, glm::vec3 target, float lag);
    /// The follow target: the avatar plus the aim look-ahead, at the camera's depth.
    glm::vec3 Target() const;

protected:
    void LateUpdate() override;

private:
    static Engine::Task<void> ShakeSteps(float duration, float intensity);

    float _aimOffset = 1;
    float _offsetLag = 0.1f;
    static inline Engine::Ref<Engine::Object> _camTransform;
    glm::vec3 _offset{0};
    Engine::Ref<Engine::Object> _player;
    Engine::Ref<Engine::Camera> _cam;
};

/// Shakes the camera (and rumbles the gamepad) each time its effect object is enabled, less the
/// farther it is from the avatar when `_playerDistanceEffect` is set.
class OneTimeScreenShake : public Engine::Component {
public:
    static void Describe(Engine::Schema<OneTimeScreenShake>& type);

    /// The intensity at a distance from the avatar.
    float IntensityAt(float distance) const;
    float ActualIntensity() const { return _actualIntensity; }

protected:
    void OnEnable() override;

private:
    float _duration = 0.8f;
    float _intensity = 2;
    bool _playerDistanceEffect = false;
    float _actualIntensity = 0;
};

}  // namespace Morvanthel
