/*
 * Maps between world units and output pixels for an orthographic camera, and keeps the list of
 * enabled cameras. The conversions share one scale, ScreenPixelsPerUnit, and one pair of matching
 * points, ViewCenter in the world and ScreenCenter in the output. ViewProjection uses the same
 * three values, so what is drawn agrees with what ScreenToWorld and WorldToScreen report.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Screen size assumed by conversions before a window exists.
constexpr glm::ivec2 FallbackScreen{1280, 720};
constexpr const char* MainTag = "MainCamera";

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::Describe(Schema<Camera>& type) {
    type.Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_backgroundColor", &Camera::_backgroundColor)
        .Field("_nearClip", &Camera::_nearClip)
        .Field("_farClip", &Camera::_farClip)
        .Field("_pixelPerfect", &Camera::_pixelPerfect)
        .Field("_pixelsPerUnit", &Camera::_pixelsPerUnit)
        .Field("_referenceResolution", &Camera::_referenceResolution)
        .Field("_cullingMask", &Camera::_cullingMask)
        .Field("_targetTexture", &Camera::_targetTexture);
}

Camera* Camera::Main() {
    auto& cameras = EnabledCameras();
    for (Camera* camera : cameras)
        if (camera->GetObject().Tag() == MainTag) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// loop's iterators.
const std::vector<Camera*>& Camera::AllEnabled() { return EnabledCameras(); }

glm::vec2 Camera::OutputSize() const {
    glm::ivec2 size = _targetTexture ? _targetTexture->Size() : Renderer::Get().ScreenSize();
    return glm::vec2(size.x > 0 && size.y > 0 ? size : FallbackScreen);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

float Camera::ScreenPixelsPerUnit() const {
    glm::vec2 screen = OutputSize();
    // At 720 pixels high and size 5 this gives 72 pixels per unit; the lower bound avoids dividing
    // by zero.
    if (!_pixelPerfect) return screen.y / (2 * std::max(_orthographicSize, 1e-4f));
    glm::vec2 reference = glm::max(glm::vec2(_referenceResolution), glm::vec2(1));
    // A 1000 × 720 output over 320 × 180 fits 3.125 times, so zoom is 3 and 16 pixels per unit
    // become 48. An output smaller than the reference stays at zoom 1 and shows less of the world.
    float zoom = std::max(1.0f, std::floor(std::min(screen.x / reference.x, screen.y / reference.y)));
    return float(std::max(_pixelsPerUnit, 1)) * zoom;
}

float Camera::ViewHalfHeight() const { return OutputSize().y / (2 * ScreenPixelsPerUnit()); }

glm::vec2 Camera::ScreenCenter() const {
    glm::vec2 half = OutputSize() * 0.5f;
    // An odd output size would otherwise put the centre on half a pixel and undo the snapping in
    // ViewCenter.
    return _pixelPerfect ? glm::floor(half) : half;
}

glm::vec2 Camera::ViewCenter() const {
    glm::vec2 position = GetObject().Position();
    if (!_pixelPerfect) return position;
    float k = ScreenPixelsPerUnit();
    // With k = 64, position 1.01 is 64.64 pixels, which rounds to 65 and gives 1.015625.
    return glm::round(position * k) / k;
}

Rect Camera::ViewRect() const {
    float k = ScreenPixelsPerUnit();
    glm::vec2 min = ViewCenter() - ScreenCenter() / k;
    return {min, OutputSize() / k};
}

glm::vec3 Camera::ScreenToWorld(glm::vec3 screen) const {
    glm::vec2 world = ViewCenter() + (glm::vec2(screen) - ScreenCenter()) / ScreenPixelsPerUnit();
    return {world, GetObject().Position().z + screen.z};
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
    glm::vec2 screen = (glm::vec2(world) - ViewCenter()) * ScreenPixelsPerUnit() + ScreenCenter();
    return {screen, world.z - GetObject().Position().z};
}

glm::mat4 Camera::ViewProjection() const {
    glm::vec2 screen = OutputSize();
    float k = ScreenPixelsPerUnit();
    glm::vec2 center = ViewCenter(), offset = ScreenCenter();
    // Applied right to left: the view centre moves to the origin, units become pixels, then the
    // origin moves to the output's centre.
    glm::mat4 toPixels = glm::translate(glm::mat4(1), glm::vec3(offset, 0)) *
                         glm::scale(glm::mat4(1), glm::vec3(k, k, 1)) *
                         glm::translate(glm::mat4(1), glm::vec3(-center, 0));
    return glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f) * toPixels;
}

}  // namespace Engine
