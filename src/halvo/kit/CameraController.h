#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// Moves the console's game camera after the player, a share of the way each frame, and shakes it.
class CameraController : public Engine::Component {
public:
    static void Describe(Engine::Schema<CameraController>& type);

    void Initialize(Engine::Object& player) { _player = player; }
    /// Puts the camera on the player at once.
    void SnapCamera();
    /// Shakes the game camera for a while, easing out; shakes may overlap.
    static void Shake(float duration, float intensity);

    glm::vec3 Offset() const { return _offset; }
    Engine::Object* Player() const { return _player.Get(); }

protected:
    void Update() override;

private:
    bool _followPlayer = true;
    glm::vec3 _offset{0};
    float _lag = 0.1f;  ///< Share of the remaining way covered each frame, 0 to 1.
    Engine::Ref<Engine::Object> _player;
};

}  // namespace Halvo
