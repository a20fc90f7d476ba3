#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Rigidbody2D;
}  // namespace Engine

namespace Morvanthel {

class Player;

/// The avatar's walking: speed from the stat block, slowed after a shot, faster in a roll,
/// slower on swamp, and the facing that follows the horizontal input.
class TopDownMovement : public Engine::Component {
public:
    using FlipAction = std::function<void(bool)>;

    static constexpr float SlowdownFactor = 0.25f;
    static constexpr float SwampFactor = 0.6f;
    static constexpr float ToTheMoonGain = 0.0002f;  ///< Speed added every frame.
    static constexpr float FacingDeadZone = 0.02f;
    static constexpr float WalkingDeadZone = 0.01f;

    static void Describe(Engine::Schema<TopDownMovement>& type);

    void Initialize(Player& player, FlipAction flip);
    /// Pausing keeps the body's velocity and stops it; unpausing gives it back.
    void SetPause(bool pause);
    /// One frame of walking.
    void HandleMovement();

    glm::vec3 CurrentDirection() const { return _currentDirection; }

    bool Slowdown = false;
    bool IsRolling = false;

private:
    Engine::Ref<Player> _actor;    ///< Kept for designers.
    Engine::LayerMask _layerMask;  ///< Kept for designers.
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    Engine::Ref<Engine::Animator> _anim;
    bool _isMoving = false;  ///< Kept for designers.
    bool _initialized = false;
    Engine::Ref<Player> _player;
    glm::vec2 _storedVelocity{0};
    FlipAction _flip;
    glm::vec3 _currentDirection{0};
    float _extraSpeed = 0;
};

}  // namespace Morvanthel
