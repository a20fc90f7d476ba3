#pragma once
#include <functional>
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "game/weapons/BulletData.h"

namespace Engine {
class Rigidbody2D;
class TrailRenderer;
class Template;
}  // namespace Engine

namespace Morvanthel {

class ActorData;
class BlastSpawner;
class HomingCollider;
class Projectile;

using ProjectileObjectPool = Engine::ObjectPool<Engine::Ref<Projectile>>;

/// One pooled shot in flight: it flies along its up direction (or turns towards a homing
/// target), pierces a number of targets, may bounce, split, explode or be powered up, and goes
/// back to its pool when spent or when its life runs out.
class Projectile : public Engine::Component {
public:
    using HitAction = std::function<void()>;

    static constexpr float HomingExtraLife = 5;    ///< Seconds a newly found target adds.
    static constexpr float TrailWidthPerSize = 4;  ///< Trail width multiplier per unit of size.
    static constexpr float SplitLifeDivisor = 1.5f;
    static constexpr int SplitDamageDivisor = 3;
    static constexpr float SplitSizeFactor = 0.5f;
    static constexpr float SplitAngle = 30;   ///< Degrees between the three parts of a split.
    static constexpr float BounceAngle = 90;  ///< Widest turn of a bounce, each way, in degrees.

    static void Describe(Engine::Schema<Projectile>& type);

    /// Readies the projectile for a new flight with a shot's record.
    void Setup(std::shared_ptr<BulletData> data, HitAction hitAction,
               std::shared_ptr<ProjectileObjectPool> pool, std::shared_ptr<ActorData> creator);
    /// Whatever this projectile met reports the hit; `didKill` when the hit killed it.
    void DidHit(bool didKill);
    /// Turns towards a target from now on; the new target adds life.
    void SetHomingTarget(Engine::Ref<Engine::Object> target);
    /// Doubles the shot's life, damage and size once per flight (the record is shared by the
    /// whole shot). Damage, life and size stop at their largest value instead of overflowing.
    void PowerIncrease();
    /// The three smaller shots of a water kill.
    void BulletSplit();
    void OnKill();
    /// Ends the flight: the hit action runs and the projectile goes back to its pool, once.
    void Break();

    /// The damage this projectile deals: the record's, raised for a critical projectile.
    int Damage() const;
    const BulletData& Data() const { return *_data; }
    const std::shared_ptr<BulletData>& SharedData() const { return _data; }
    /// The target it turns towards; absent also when the target has gone.
    Engine::Ref<Engine::Object> HomingTarget() const { return _homingTarget; }
    /// Whether the projectile is flying (not spent and not back in its pool).
    bool InFlight() const { return !_returned && Hits > 0; }
    float LifeLeft() const { return _bulletKillTime; }

    int Hits = 0;
    bool Crit = false;
    std::shared_ptr<ActorData> ProjectileCreator;  ///< Absent for the avatar's shots.

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    Engine::Ref<HomingCollider> _homing;
    std::shared_ptr<Engine::Template> _bulletTemplate;  ///< Kept for designers.
    Engine::Ref<Engine::TrailRenderer> _trail;
    Engine::Ref<BlastSpawner> _blastSpawner;

    HitAction _hitAction;
    float _bulletKillTime = 0;
    std::shared_ptr<ProjectileObjectPool> _pool;
    bool _powerIncreased = false;
    std::shared_ptr<BulletData> _data = std::make_shared<BulletData>();
    Engine::Ref<Engine::Object> _homingTarget;
    bool _returned = true;  ///< In its pool (or never set up).
};

}  // namespace Morvanthel
