/*
 * Carries one pooled projectile from launch to return. Setup loads a shared record and activates
 * the object, Update counts its life down, and FixedUpdate steers it. DidHit spends hits and
 * handles bounce, splits and explosions. Break ends the flight and gives the projectile back to
 * its pool, whether its hits or its time ran out. The record is shared with other projectiles of
 * the shot, while hits, remaining life and the critical roll belong to each one.
 */
#include "game/weapons/Projectile.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "engine/data/Content.h"
#include "engine/data/Numbers.h"
#include "engine/data/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/weapons/BlastSpawner.h"
#include "game/weapons/HomingCollider.h"

namespace Morvanthel {

namespace {

constexpr float TargetEpsilon = 1e-5f;

/// Records of split shots, reused once no projectile holds them.
BulletRecords& SplitRecords() {
    // One set serves all projectiles, so a split record can be reused whichever projectile asked
    // for it.
    static BulletRecords records;
    return records;
}

int DoubledSaturating(int value) {
    // Tests before doubling, since signed overflow is undefined: 1073741823 still doubles to
    // 2147483646, while 1073741824 gives INT_MAX.
    if (value > INT_MAX / 2) return INT_MAX;
    if (value < INT_MIN / 2) return INT_MIN;
    return value * 2;
}

float DoubledSaturating(float value) {
    constexpr float largest = std::numeric_limits<float>::max();
    // A product too large for float becomes infinity, and the clamp brings it back to the largest
    // finite value.
    return std::clamp(value * 2, -largest, largest);
}

}  // namespace

void Projectile::Describe(Engine::Schema<Projectile>& type) {
    type.Field("_rigid", &Projectile::_rigid)
        .Field("_homing", &Projectile::_homing)
        .Field("_bulletTemplate", &Projectile::_bulletTemplate)
        .Field("_trail", &Projectile::_trail)
        .Field("_blastSpawner", &Projectile::_blastSpawner)
        .Field("Hits", &Projectile::Hits)
        .Field("Crit", &Projectile::Crit)
        .Field("_bulletKillTime", &Projectile::_bulletKillTime)
        .Field("_powerIncreased", &Projectile::_powerIncreased);
}

void Projectile::Setup(std::shared_ptr<BulletData> data, HitAction hitAction,
                       std::shared_ptr<ProjectileObjectPool> pool, std::shared_ptr<ActorData> creator) {
    _hitAction = std::move(hitAction);
    _data = std::move(data);
    Engine::Object& object = GetObject();
    object.SetLocalScale(glm::vec3(_data->_projectileSize));
    if (auto* trail = _trail.Get()) trail->SetWidthMultiplier(_data->_projectileSize * TrailWidthPerSize);
    _bulletKillTime = _data->_bulletKillTime;
    Hits = _data->_hits;
    // A reused projectile could still hold the target of its last flight, which would also keep
    // HomingCollider from searching.
    _homingTarget.Reset();
    Stats* stats = RunServices::AvatarStats();
    // Each projectile rolls for itself, so one shot can mix critical and normal hits. The roll is
    // made at launch and holds for every target it hits.
    Crit = Engine::Random::Gameplay().Value() <= (stats ? stats->CriticalHitRate() : 0.0f);
    if (auto* rigid = _rigid.Get()) {
        // Clears the motion left over from the previous flight before the body becomes active
        // again.
        rigid->SetVelocity(glm::vec2(0));
        rigid->SetAngularVelocity(0);
    }
    _pool = std::move(pool);
    // The homing object is switched for every launch, because the same projectile may carry air in
    // one flight and not in the next.
    if (auto* homing = _homing.Get()) homing->GetObject().SetActive(_data->_air);
    _powerIncreased = false;
    _returned = false;
    // Activation comes after the record, life and flags are set, since enabling runs components
    // that read them.
    object.SetActive(true);
    ProjectileCreator = std::move(creator);
}

int Projectile::Damage() const {
    if (!Crit) return _data->_damage;
    Stats* stats = RunServices::AvatarStats();
    float factor = stats ? stats->CriticalHitIncrease() : 1.0f;
    // Halves go to the even neighbour: a factor of 1.5 turns 3 damage into 4 (from 4.5) and 5
    // damage into 8 (from 7.5).
    return Engine::RoundHalfEven(double(factor * float(_data->_damage)));
}

void Projectile::DidHit(bool didKill) {
    if (!InFlight()) return;  // spent: it hits nothing more
    Hits -= 1;
    Stats* stats = RunServices::AvatarStats();
    float bounce = stats ? stats->ProjectileBounce : 0.0f;
    if (bounce != 0)  // no bounce skill: no turn, and no draw from the gameplay sequence
        GetObject().SetRotationZ(GetObject().RotationZ() +
                                 Engine::Random::Gameplay().Range(-BounceAngle, BounceAngle) * bounce);
    // Must run before Break: once released, this projectile could be handed out by the pool as one
    // of its own split parts.
    if (didKill) OnKill();
    if (Hits <= 0) Break();
}

void Projectile::SetHomingTarget(Engine::Ref<Engine::Object> target) {
    _homingTarget = target;
    // Lengthens only this projectile's countdown; the shared record keeps its value.
    _bulletKillTime += HomingExtraLife;
}

void Projectile::PowerIncrease() {
    // Allows one increase per flight; Setup clears the flag.
    if (_powerIncreased) return;
    _powerIncreased = true;
    _data->_bulletKillTime = DoubledSaturating(_data->_bulletKillTime);
    _data->_damage = DoubledSaturating(_data->_damage);
    _data->_projectileSize = DoubledSaturating(_data->_projectileSize);
    GetObject().SetLocalScale(glm::vec3(_data->_projectileSize));
    if (auto* trail = _trail.Get()) trail->SetWidthMultiplier(_data->_projectileSize * TrailWidthPerSize);
    // Restarts the countdown at the doubled life instead of doubling what is left: with 3 seconds
    // in the record and 1 to go, the projectile gets 6.
    _bulletKillTime = _data->_bulletKillTime;
}

void Projectile::OnKill() {
    // Each generation carries one split fewer: a shot with 2 makes parts with 1, whose own parts
    // have 0 and split no more.
    if (_data->_water && _data->_bulletRipple != 0) BulletSplit();
    if (_data->_explosionChance >= Engine::Random::Gameplay().Value())
        if (auto* blast = _blastSpawner.Get()) blast->Explode(BlastSpawner::AvatarRank);
}

void Projectile::BulletSplit() {
    if (!_pool) return;
    const BulletData& parent = *_data;
    // The parts get one hit, a knockback of 1 and no explosion chance; their damage drops any
    // fraction. This projectile still holds its own record, so Acquire cannot pick that one for
    // reuse.
    auto child = SplitRecords().Acquire(
        BulletData(parent._bulletKillTime / SplitLifeDivisor, parent._damage / SplitDamageDivisor, 1, 1,
                   parent._speed, parent._fire, parent._earth, parent._water, parent._air,
                   parent._bulletRipple - 1, parent._projectileSize * SplitSizeFactor, 0));
    Engine::Object& self = GetObject();
    glm::vec3 position = self.Position();
    float angle = self.RotationZ();
    for (int i = 0; i < 3; ++i) {
        Engine::Ref<Projectile> part = _pool->Take();
        // When the pool gives nothing, the split simply has fewer parts.
        if (!part) continue;
        Engine::Object& object = part->GetObject();
        object.SetPosition(position);
        // i - 1 runs through -1, 0 and 1, so one part flies straight on and the others leave by
        // SplitAngle to either side.
        object.SetRotationZ(angle + float(i - 1) * SplitAngle);
        part->Setup(child, _hitAction, _pool, ProjectileCreator);
    }
}

void Projectile::Break() {
    // A hit and the end of life can both lead here; the flag keeps the hit action and the release
    // to once per flight.
    if (_returned) return;
    _returned = true;
    if (_hitAction) _hitAction();
    GetObject().SetActive(false);
    if (auto* trail = _trail.Get()) trail->Clear();
    _homingTarget.Reset();
    // Release comes last, when the object is inactive and cleared, because the pool may hand it
    // out again from then on. _data stays set, so the record is not free for reuse until the next
    // Setup replaces it.
    if (_pool) _pool->Release(Engine::Ref<Projectile>(this));
}

void Projectile::Update() {
    auto* rigid = _rigid.Get();
    if (Core::PauseManager::Pause) {
        if (rigid) rigid->Sleep();
        return;
    }
    // Undoes the sleep that the pause caused, on the first update after it.
    if (rigid && rigid->IsSleeping()) rigid->WakeUp();
    if (_bulletKillTime > 0) _bulletKillTime -= Engine::Time::DeltaTime();
    if (_bulletKillTime <= 0) Break();
}

void Projectile::FixedUpdate() {
    auto* rigid = _rigid.Get();
    if (!rigid || _returned) return;
    if (Core::PauseManager::Pause) {
        rigid->Sleep();  // before this step moves it, not only from the next frame on
        return;
    }
    if (rigid->IsSleeping()) rigid->WakeUp();
    Engine::Object& self = GetObject();
    glm::vec3 up = self.Up();
    // Rewritten at every step, so the flight follows the object's rotation and knocks to the
    // velocity do not last.
    rigid->SetVelocity(glm::vec2(up) * _data->_speed);
    if (Engine::Object* target = _homingTarget.Get()) {
        glm::vec2 toTarget = glm::vec2(target->Position() - self.Position());
        float length = glm::length(toTarget);
        // A target at the same spot has no direction; the zero vector gives no turn instead of a
        // division by zero.
        glm::vec2 t = length < TargetEpsilon ? glm::vec2(0) : toTarget / length;
        Stats* stats = RunServices::AvatarStats();
        float homing = stats ? stats->ProjectileHoming() : 0.0f;
        // The cross product is the sine of the angle from the heading to the target. Heading (0,
        // 1) with a target at (1, 0) gives -1, a full clockwise turn rate; a target straight ahead
        // gives 0.
        rigid->SetAngularVelocity(homing * (up.x * t.y - up.y * t.x));
    }
}

}  // namespace Morvanthel
