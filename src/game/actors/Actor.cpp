/*
 * Carries an actor from its data to its death. Initialize takes the hit points and caches which
 * optional parts exist, Damage lowers the hit points and ends in Die once they fall below 1, and
 * Die pays out experience, score and effects. Pausing arrives through PauseManager events while
 * the actor is enabled. Initialize has to run before Damage or Die, which rely on the data and the
 * cached flags.
 */
#include "game/actors/Actor.h"

#include "engine/animation/Animator.h"
#include "engine/data/Numbers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/core/PauseManager.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "game/actors/ActorRun.h"
#include "game/actors/AilmentHandler.h"
#include "game/actors/IFrameManager.h"
#include "game/avatar/Stats.h"

namespace Morvanthel {

namespace {

/// Damage from which each popup rank starts, highest first.
constexpr int RankThresholds[] = {800, 500, 200};

// Takes a Ref because the object may be gone when the wait ends; Get then gives null and nothing
// is destroyed.
Engine::Task<void> DestroyAfter(Engine::Ref<Engine::Object> object, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (auto* target = object.Get()) Engine::Destroy(*target);
}

}  // namespace

void Actor::Describe(Engine::Schema<Actor>& type) {
    type.Field("_sprite", &Actor::_sprite)
        .Field("_damageData", &Actor::_damageData)
        .Field("_deathData", &Actor::_deathData)
        .Field("_rigid", &Actor::_rigid)
        .Field("_anim", &Actor::_anim)
        .Field("_ailmentHandler", &Actor::_ailmentHandler)
        .Field("_onDie", &Actor::_onDie)
        .Field("_zapField", &Actor::_zapField)
        .Field("_iFrameManager", &Actor::_iFrameManager)
        .Operation("InstaKill", &Actor::InstaKill);
}

// Walks the thresholds from the highest: 800 gives 3, 799 gives 2, 200 gives 1 and 199 gives 0.
// The starting rank equals the number of thresholds, so the two must change together.
int Actor::PopupRank(int damage) {
    int rank = 3;
    for (int threshold : RankThresholds) {
        if (damage >= threshold) return rank;
        --rank;
    }
    return 0;
}

void Actor::Initialize(std::shared_ptr<Morvanthel::ActorData> data) {
    _data = std::move(data);
    // The data is read straight away, so it must not be null.
    _hp = _data->_hp;
    _init = true;
    IFrames().Initialize(*this, _sprite);
    // These flags are fixed here; effect data or an animator assigned later goes unnoticed.
    _isDeathDataNotNull = _deathData != nullptr;
    _isDamageDataNotNull = _damageData != nullptr;
    _isAnimNotNull = static_cast<bool>(_anim);
    if (_isAnimNotNull) _anim->SetSpeed(_defaultAnimSpeed);
    // An actor set up during a pause has missed the event, so it takes on the state here. This has
    // to follow SetSpeed above, which would otherwise set the animation going again.
    if (Core::PauseManager::Pause) OnPause();
}

// Before Initialize this only subscribes, since Initialize checks the pause flag itself.
void Actor::OnEnable() {
    Core::PauseManager::OnPause.Add(this, &Actor::OnPause);
    Core::PauseManager::OnUnpause.Add(this, &Actor::OnUnpause);
    // Streamed ground turns actors off and on again; one that missed a pause change meanwhile
    // catches up with the flag as it stands.
    if (!_init) return;
    if (Core::PauseManager::Pause)
        OnPause();
    else if (_isPaused)
        OnUnpause();
}

void Actor::OnDisable() {
    Core::PauseManager::OnPause.Remove(this, &Actor::OnPause);
    Core::PauseManager::OnUnpause.Remove(this, &Actor::OnUnpause);
}

void Actor::OnPause() {
    _isPaused = true;
    if (auto* rigid = _rigid.Get()) rigid->Sleep();
    if (_isAnimNotNull) _anim->SetSpeed(0);
}

void Actor::OnUnpause() {
    _isPaused = false;
    if (auto* rigid = _rigid.Get()) rigid->WakeUp();
    if (_isAnimNotNull) _anim->SetSpeed(_defaultAnimSpeed);
}

void Actor::Update() {
    // The blink manager was given this actor at Initialize and acts only while it is invincible.
    if (_init && Invincible) IFrames().HandleIFrames();
}

// Both references are followed without a check, so every actor that can be damaged needs its
// ailment handler and its blink manager assigned.
AilmentHandler& Actor::Ailment() const { return *_ailmentHandler; }
IFrameManager& Actor::IFrames() const { return *_iFrameManager; }
glm::vec3 Actor::Where() const { return GetObject().Position(); }

void Actor::Damage(int damage, Ailments causedAilment, bool critical) {
    AilmentHandler& ailments = Ailment();
    // Daze is read before this hit's own ailment is handled, so a daze it brings can only raise
    // later hits. Halves round to even: 3 damage at a factor of 1.5 is 4.5 and becomes 4, while 5
    // is 7.5 and becomes 8. The raised value is also what the popup shows and ranks.
    if (ailments.IsDazed)
        damage =
            Engine::RoundHalfEven(ActorRun::Require().AvatarStats().DazeDamageIncrease() * float(damage));
    _hp -= damage;
    if (causedAilment == Ailments::All)
        ailments.AilmentCheck();
    else
        ailments.CheckSingleAilment(causedAilment);
    IFrames().SetIFrames();
    glm::vec3 position = Where();
    if (_isDamageDataNotNull) Effects::EffectsManager::SpawnEffect(_damageData->GetFullID(), position);
    Effects::EffectsManager::SpawnScoreEffect(damage, position, {}, critical, PopupRank(damage));
    // Comes last because Die stops the invincibility frames that were started above.
    if (_hp < 1) Die();
}

void Actor::Die() {
    // Each further hit on an actor below 1 hit point calls Die again. With 10 hit points, two hits
    // of 12 leave -2 and then -14, and this guard makes the second call pay nothing.
    if (_isDead) return;
    _isDead = true;
    // The lines below still use the object's position and components, so they count on Destroy not
    // removing it at once.
    Engine::Destroy(GetObject());
    ActorRun& run = ActorRun::Require();
    run.SpawnXp(Where());
    if (Ailment().IsZapped && run.AvatarStats().AirZap) DoChainZap();
    if (_isDeathDataNotNull) Effects::EffectsManager::SpawnEffect(_deathData->GetFullID(), Where());
    IFrames().StopIFrames();
    run.KillEnemy(_data->_score);
    if (!_onDie.Empty()) _onDie.Raise();
    run.AddEnemyDefeated();
}

// Pays out like Die but neither marks the actor dead nor destroys it, and it skips the chain zap
// and the defeat count. With no guard, each call pays again.
void Actor::DropAndScore() {
    ActorRun& run = ActorRun::Require();
    run.SpawnXp(Where());
    if (_isDeathDataNotNull) Effects::EffectsManager::SpawnEffect(_deathData->GetFullID(), Where());
    IFrames().StopIFrames();
    run.KillEnemy(_data->_score);
    if (!_onDie.Empty()) _onDie.Raise();
}

void Actor::DoChainZap() {
    if (!_zapField) return;
    Engine::Object& field = Engine::Content::Instantiate(*_zapField, nullptr, Where());
    // In glm's w, x, y, z order this is the identity, so the field stands unrotated whatever its
    // template holds.
    field.SetRotation(glm::quat(1, 0, 0, 0));
    // The timer is handed the field rather than this actor, whose own object is already being
    // destroyed when Die calls this.
    Engine::Tasks::Adopt(DestroyAfter(Engine::Ref<Engine::Object>(field), ZapFieldLife), &field);
}

// Removes the actor with no experience, score, effect or event. Setting `_isDead` makes a later
// Die return at once, so nothing is paid out afterwards either.
void Actor::InstaKill() {
    _isDead = true;
    Engine::Destroy(GetObject());
    IFrames().StopIFrames();
}

}  // namespace Morvanthel
