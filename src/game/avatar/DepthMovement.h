#pragma once
#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/data/Schema.h"
#include "engine/physics/Layers.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

class Player;
class Stats;

/// The top-down movement for a 3D body: the move input drives the body's velocity in the
/// ground plane (x and y), with the avatar's speed, slowed or rolling.
class DepthMovement : public Engine::Component {
public:
    static void Describe(Engine::Schema<DepthMovement>& type);
    static constexpr float SlowdownFactor = 0.25f;
    static constexpr float WalkThreshold = 0.01f;

    void Initialize(Stats& stats);
    void SetPause(bool pause);
    void HandleMovement();

    glm::vec3 CurrentDirection() const { return _currentDirection; }
    void SetCurrentDirection(glm::vec3 direction) { _currentDirection = direction; }
    bool IsMoving() const { return _isMoving; }
    /// The body it drives, for scenes built in code.
    void SetFieldsForScene(Engine::Rigidbody3D& rigid) { _rigid = &rigid; }

    bool Slowdown = false;
    bool IsRolling = false;

protected:
    void Update() override { HandleMovement(); }

private:
    Engine::Ref<Player> _actor;
    Engine::LayerMask _layerMask;
    Engine::Ref<Engine::Rigidbody3D> _rigid;
    Engine::Ref<Engine::Animator> _anim;
    bool _isMoving = false;
    bool _initialized = false;
    Engine::Ref<Stats> _stats;
    glm::vec2 _storedVelocity{0};
    glm::vec3 _currentDirection{0};
};

}  // namespace Morvanthel
