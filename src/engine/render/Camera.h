#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture;

/// An orthographic view of the world, looking down -z from its object's position. In
/// pixel-perfect mode the view is set by the art's pixels per unit and a reference resolution: a
/// world pixel becomes a whole number of screen pixels (the largest that shows the reference
/// resolution), and the view moves in whole screen pixels. A camera with a target texture draws
/// the world into it (before the screen is drawn) instead of onto the screen.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& type);
    /// The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* Main();
    /// Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& AllEnabled();

    const std::shared_ptr<Texture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { _targetTexture = std::move(target); }
    /// Pixels of what it draws into: its target texture, else the screen.
    glm::vec2 OutputSize() const;

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    bool PixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool on) { _pixelPerfect = on; }
    int PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(int pixels) { _pixelsPerUnit = pixels; }
    glm::ivec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::ivec2 size) { _referenceResolution = size; }
    float NearClipPlane() const { return _nearClip; }
    void SetNearClipPlane(float distance) { _nearClip = distance; }
    float FarClipPlane() const { return _farClip; }
    void SetFarClipPlane(float distance) { _farClip = distance; }
    /// Object layers drawn in world space: bit n set draws objects of layer n.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1u); }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// Screen pixels per world unit at the current screen size.
    float ScreenPixelsPerUnit() const;
    /// Half the view's height in world units, as drawn (pixel-perfect mode computes it).
    float ViewHalfHeight() const;
    /// The world area in view.
    Rect ViewRect() const;
    /// Output pixels (origin bottom-left) to world; z is added to the camera's own z.
    glm::vec3 ScreenToWorld(glm::vec3 screen) const;
    /// World to screen pixels (origin bottom-left); z is the distance in front of the camera.
    glm::vec3 WorldToScreen(glm::vec3 world) const;
    /// World to clip space.
    glm::mat4 ViewProjection() const;
    /// Where the view centre is drawn from: the object's position, in pixel-perfect mode moved
    /// to the nearest whole screen pixel.
    glm::vec2 ViewCenter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 ScreenCenter() const;

    float _orthographicSize = 5;  ///< Half the view's height in world units.
    Color _backgroundColor{0.06f, 0.05f, 0.08f, 1};
    float _nearClip = 0.3f;
    float _farClip = 1000;
    bool _pixelPerfect = false;
    int _pixelsPerUnit = 16;
    glm::ivec2 _referenceResolution{320, 180};
    uint32_t _cullingMask = ~0u;
    std::shared_ptr<Texture> _targetTexture;
};

}  // namespace Engine
