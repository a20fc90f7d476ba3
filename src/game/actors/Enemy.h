#pragma once
#include "game/actors/Actor.h"

namespace Morvanthel {

class BiomeDetector;

/// An actor that chases the avatar a fixed distance per physics step, faces it, slows down
/// when knocked back and recovers 0.05 per frame. A boss shows its bar while it lives.
class Enemy : public Actor {
public:
    /// Speed regained each frame.
    static constexpr float SpeedRecovery = 0.05f;
    /// A zapped enemy's step is this share of its pace.
    static constexpr float ZapStepFactor = 0.5f;

    static void Describe(Engine::Schema<Enemy>& type);

    Enemy();

    void Initialize(std::shared_ptr<Morvanthel::ActorData> data) override;
    /// Lowers the current chase speed; past zero the enemy walks away.
    void AddKnockback(float force) override { _actualSpeed -= force; }
    /// Flips the facing; the argument is ignored.
    void Turn(Engine::Object* other = nullptr);

    bool IsBoss() const override { return _isBoss; }
    bool IsEnemy() const override { return true; }
    bool FacingLeft() const { return _xFlip; }
    float ActualSpeed() const { return _actualSpeed; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    friend class BiomeDetector;

    // The chase state follows the actor's own step state: the physics step and the frame read
    // both for every enemy.
    float _actualSpeed = 0;
    /// The pace factor of the ground it stands on, as its detector last told it.
    float _biomeFactor = 1;
    bool _xFlip = false;
    bool _isBoss = false;
    Engine::Ref<Engine::Object> _playerTransform;
    Engine::Ref<BiomeDetector> _biomeDetector;
};

}  // namespace Morvanthel
