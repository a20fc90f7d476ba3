#pragma once
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/Vignette.h"
#include "engine/scene/Component.h"
#include "halvo/kit/PostProcessProfile.h"

namespace Halvo {

/// Holds what a cartridge game draws with: the game camera (whose picture is the console's
/// screen: it draws into a target texture of `_targetSize` made when the display wakes), the
/// interface camera, and the screen effect with the profile it falls back to.
class DisplayController : public Engine::Component {
public:
    static void Describe(Engine::Schema<DisplayController>& type) {
        type.Field("_camera", &DisplayController::_camera)
            .Field("_uiCamera", &DisplayController::_uiCamera)
            .Field("_volume", &DisplayController::_volume)
            .Field("_defaultVolume", &DisplayController::_defaultVolume)
            .Field("_targetSize", &DisplayController::_targetSize);
    }

    Engine::Camera* Camera() const { return _camera.Get(); }
    Engine::Camera* UiCamera() const { return _uiCamera.Get(); }
    Engine::Vignette* Volume() const { return _volume.Get(); }
    const std::shared_ptr<PostProcessProfile>& DefaultVolume() const { return _defaultVolume; }

    /// The picture the game camera draws, shown on the console's screen.
    std::shared_ptr<Engine::Texture> ScreenTexture() const {
        return _camera ? _camera->TargetTexture() : nullptr;
    }

private:
    void Awake() override {
        if (Engine::Camera* camera = _camera.Get(); camera && !camera->TargetTexture())
            camera->SetTargetTexture(Engine::Texture::RenderTarget(_targetSize, "console screen"));
    }

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::Vignette> _volume;
    std::shared_ptr<PostProcessProfile> _defaultVolume;
    glm::ivec2 _targetSize{640, 480};
};

}  // namespace Halvo
