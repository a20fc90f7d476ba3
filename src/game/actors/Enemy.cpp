#include "game/actors/Enemy.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/ActorRun.h"
#include "game/actors/AilmentHandler.h"
#include "game/actors/BiomeDetector.h"
#include "game/weapons/Projectile.h"

namespace Morvanthel {

void Enemy::Describe(Engine::Schema<Enemy>& type) {
    type.Base<Actor>().Field("_isBoss", &Enemy::_isBoss).Field("_biomeDetector", &Enemy::_biomeDetector);
}

Enemy::Enemy() {
    const auto* first = reinterpret_cast<const char*>(&Invincible);
    SetHotFields(first, size_t(reinterpret_cast<const char*>(this + 1) - first));
}

void Enemy::Initialize(std::shared_ptr<Morvanthel::ActorData> data) {
    Turn();
    SetCompanion(_rigid);  // every step moves it
    ActorRun& run = ActorRun::Require();
    _playerTransform = Engine::Ref<Engine::Object>(run.Avatar());
    // Without a detector the enemy walks as on plain ground.
    if (BiomeDetector* detector = _biomeDetector.Get()) detector->Inform(*this);
    if (_isBoss) run.SetEnemyHPBar(true, data->_name);
    Actor::Initialize(std::move(data));
}

void Enemy::Turn(Engine::Object*) {
    _xFlip = !_xFlip;
    if (auto* sprite = _sprite.Get()) sprite->SetFlipX(_xFlip);
}

void Enemy::Update() {
    Actor::Update();
    if (!_init || _isPaused) return;
    if (auto* player = _playerTransform.Get()) {
        glm::vec2 facing(_xFlip ? -1.0f : 1.0f, 0.0f);
        glm::vec2 toPlayer = glm::vec2(player->Position() - GetObject().Position());
        if (glm::dot(facing, toPlayer) < 0) Turn();
    }
    if (_actualSpeed <= _data->_speed) _actualSpeed += SpeedRecovery;
}

void Enemy::FixedUpdate() {
    if (!_init || _isPaused) return;
    Engine::Rigidbody2D* rigid = _rigid.Get();
    if (!rigid) return;
    bool zapped = false;
    if (_ailing) {
        const AilmentHandler& ailments = Ailment();
        if (ailments.IsFreezed) {
            rigid->SetVelocity({0, 0});
            return;
        }
        zapped = ailments.IsZapped;
    }
    Engine::Object* player = _playerTransform.Get();
    if (!player) return;
    float step = _biomeFactor * (zapped ? _actualSpeed * ZapStepFactor : _actualSpeed);
    glm::vec2 from = glm::vec2(GetObject().Position());
    glm::vec2 offset = glm::vec2(player->Position()) - from;
    float distance = glm::length(offset);
    // At most one step toward the avatar, never past it; a negative step backs away.
    glm::vec2 to = (distance <= step || distance == 0) ? from + offset : from + offset / distance * step;
    rigid->MovePosition(to);
}

void Enemy::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Object& object = other.GetObject();
    if (object.Tag() != "Projectile") return;
    auto* shot = object.GetComponent<Projectile>();
    if (!shot || !shot->InFlight()) return;  // a spent shot hits nothing more
    Damage(shot->Damage(), Ailments::All, shot->Crit);
    if (_isBoss) ActorRun::Require().SetEnemyHP(float(_hp) / float(_data->_hp));
    shot->DidHit(IsDead());
    _actualSpeed -= shot->Data()._knockback - 1;
}

void Enemy::OnDestroy() {
    // Only a boss that died or was removed in play takes its bar down; one that goes with its
    // scene leaves the HUD (going too) alone.
    if (!_isBoss || !_isDead) return;
    if (ActorRun* run = ActorRun::Current()) run->SetEnemyHPBar(false, "");
}

}  // namespace Morvanthel
