#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace Morvanthel {

/// A corruption spark that bursts away from where it appears, then homes in on the avatar
/// faster and faster, and goes out when it arrives.
class CorruptionOrb : public Engine::Component {
public:
    static constexpr float Acceleration = 0.1f;  ///< Added to the speed every frame.
    static constexpr float ArriveDistance = 0.2f;
    static constexpr float BurstRadius = 2;

    static void Describe(Engine::Schema<CorruptionOrb>& type);

    void Kill();
    float Speed() const { return _speed; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::TrailRenderer> _trails;
    float _speed = -0.5f;
    Engine::Ref<Engine::Object> _player;
};

/// A companion that wanders to random spots around the avatar and faces where it goes.
class Summon : public Engine::Component {
public:
    static void Describe(Engine::Schema<Summon>& type);

    /// Picks the next spot around the avatar, turning to face it.
    void ResetPos();
    void Turn(Engine::Object* ignored);
    void HandleMovement() {}

    bool XFlip() const { return _xFlip; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    float _timerStart = 2;
    float _speed = 0.1f;
    float _distance = 5;
    float _timer = 2;
    glm::vec3 _targetPos{0};
    bool _xFlip = false;
    Engine::Ref<Engine::Object> _playerTransform;
};

/// Moves from `current` toward `target` by `step` (away when negative), stopping at the target.
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float step);

}  // namespace Morvanthel
