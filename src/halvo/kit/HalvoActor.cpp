/*
 * Keeps an actor's health, death and pause state. Initialize must supply the data and loader
 * first, since without data Damage and Step do nothing. Each frame Step checks the kill height and
 * advances the invincibility frames; hits come in through Damage, which ends in Die once the hit
 * points are spent. Pausing arrives through PauseManager events and freezes Step, the body and the
 * animator.
 */
#include "halvo/kit/HalvoActor.h"

#include "engine/animation/Animator.h"
#include "engine/host/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "foundation/debugtool/Log.h"
#include "foundation/effects/EffectsManager.h"
#include "halvo/kit/GroundChecker.h"
#include "halvo/kit/IFrameManager.h"
#include "halvo/kit/Level.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/MovementConfig.h"

namespace Halvo {

// Hit points and kill height are not listed here because Initialize fills them in at run time.
void HalvoActor::Describe(Engine::Schema<HalvoActor>& type) {
    type.Field("_sprite", &HalvoActor::_sprite)
        .Field("_anim", &HalvoActor::_anim)
        .Field("_destroyOnDeath", &HalvoActor::_destroyOnDeath)
        .Field("_rigid", &HalvoActor::_rigid)
        .Field("_movementConfig", &HalvoActor::_movementConfig)
        .Field("_groundChecker", &HalvoActor::_groundChecker)
        .Field("_defaultAnimSpeed", &HalvoActor::_defaultAnimSpeed)
        .Operation("InstaKill", &HalvoActor::InstaKill);
}

void DamageObject::Describe(Engine::Schema<DamageObject>& type) {
    type.Field("_resetPosition", &DamageObject::_resetPosition);
}

Engine::SpriteRenderer* HalvoActor::Renderer() const { return _sprite.Get(); }
Engine::Animator* HalvoActor::Anim() const { return _anim.Get(); }
Engine::Rigidbody2D* HalvoActor::Rigid() const { return _rigid.Get(); }
Halvo::GroundChecker* HalvoActor::GroundChecker() const { return _groundChecker.Get(); }
LevelLoader* HalvoActor::Loader() const { return _levelLoader.Get(); }

float HalvoActor::Height() const {
    float y = GetObject().Position().y;
    // With the loader at y 100 and the actor at y 97 the height is -3, so a level can sit anywhere
    // in the world and keep its kill height.
    if (LevelLoader* loader = _levelLoader.Get()) y -= loader->GetObject().Position().y;
    return y;
}

void HalvoActor::OnEnable() {
    // Each Add here needs its matching Remove in OnDisable, or the manager would go on calling an
    // actor that is disabled.
    Core::PauseManager::OnPause.Add(this, &HalvoActor::OnPause);
    Core::PauseManager::OnUnpause.Add(this, &HalvoActor::OnUnpause);
    // An actor that appears while the game is paused stands still like the others.
    if (Core::PauseManager::Pause) OnPause();
}

void HalvoActor::OnDisable() {
    Core::PauseManager::OnPause.Remove(this, &HalvoActor::OnPause);
    Core::PauseManager::OnUnpause.Remove(this, &HalvoActor::OnUnpause);
}

void HalvoActor::Initialize(LevelLoader& loader, std::shared_ptr<HalvoActorData> data) {
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::VelkariHalvo, "Initializing HalvoActor");
    _data = std::move(data);
    // The count is copied into the actor because the data object can be shared by several actors;
    // hits must not change it.
    _hp = _data ? _data->_hp : 0;
    // Missing data counts as unkillable. The kill height and InstaKill still work on an invincible
    // actor, as Die does not look at this flag.
    if (!_data || !_data->_isKillable) _invincible = true;
    if (_data && _data->_isHostile && !GetComponent<DamageObject>()) GetObject().AddComponent<DamageObject>();
    _levelLoader = loader;
    // Without a current level the previous kill height stays, which is 0 on a new actor.
    if (Level* level = loader.CurrentLevel()) _killheight = float(level->KillHeight());
    if (_data && _data->_useIframes) {
        // Reuses the remembered manager, then one already on the object, and adds a new one last,
        // so repeated calls do not pile up components.
        IFrameManager* frames = _iFrameManager.Get();
        if (!frames) frames = GetComponent<IFrameManager>();
        if (!frames) frames = &GetObject().AddComponent<IFrameManager>();
        _iFrameManager = frames;
        // Must follow the assignment of _data, because the manager reads its frame length from
        // there.
        frames->Initialize(*this, _sprite.Get());
    }
    Engine::Animator* anim = _anim.Get();
    _isAnimNotNull = anim != nullptr;
    // An actor made or placed during the pause keeps its animator stopped until the pause ends.
    if (anim) anim->SetSpeed(_isPaused ? 0 : _defaultAnimSpeed);
}

void HalvoActor::OnPause() {
    _isPaused = true;
    if (Engine::Rigidbody2D* body = _rigid.Get()) body->Sleep();
    if (Engine::Animator* anim = _anim.Get())
        anim->SetSpeed(0);
    else
        Engine::Log::Info("Hey! I've been... removed?? " + GetObject().Name());
}

void HalvoActor::OnUnpause() {
    _isPaused = false;
    if (Engine::Rigidbody2D* body = _rigid.Get()) body->WakeUp();
    if (Engine::Animator* anim = _anim.Get()) anim->SetSpeed(_defaultAnimSpeed);
}

void HalvoActor::Damage(bool /*resetPosition*/) {
    if (_isDead || _invincible || !_data || !_data->_isKillable) return;
    // Invincibility starts before the hit is counted; if this hit kills, Die switches it off
    // again.
    if (_data->_useIframes)
        if (IFrameManager* frames = _iFrameManager.Get()) frames->SetIFrames();
    if (_data->_damageFx)
        Effects::EffectsManager::SpawnEffect(_data->_damageFx->GetFullID(), GetObject().Position());
    // Zero is tested before subtracting: with 2 hit points the first two hits leave 1 and 0, and
    // the third kills. An actor with 0 dies on its first hit.
    if (_hp == 0)
        Die();
    else
        _hp -= 1;
}

void HalvoActor::Die() {
    if (_isDead) return;
    // Set before anything else happens, so a nested call returns at once and the death effect is
    // not repeated.
    _isDead = true;
    if (_data && _data->_useIframes)
        if (IFrameManager* frames = _iFrameManager.Get()) frames->StopIFrames();
    if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetEnabled(false);
    if (_data && _data->_deathFx)
        Effects::EffectsManager::SpawnEffect(_data->_deathFx->GetFullID(), GetObject().Position());
    // Comes last because the effect above still needs the object's position. When the flag is off,
    // the object stays in the level, hidden and marked dead.
    if (_destroyOnDeath) Engine::Destroy(GetObject());
}

void HalvoActor::SetFlip(float dir) {
    Engine::SpriteRenderer* sprite = _sprite.Get();
    if (!sprite) return;
    // Between -0.1 and 0.1 the facing is left alone, so a small or zero input does not turn the
    // sprite.
    if (dir < -0.1f && !sprite->FlipX()) sprite->SetFlipX(true);
    if (dir > 0.1f && sprite->FlipX()) sprite->SetFlipX(false);
}

void HalvoActor::Step() {
    if (!_data || _isPaused) return;
    if (!_isDead && Height() <= _killheight) Die();
    // The killable test protects permanent invincibility: HandleIFrames clears the flag when no
    // time is left, which would undo what Initialize set for an unkillable actor.
    if (_data->_isKillable && _data->_useIframes)
        if (IFrameManager* frames = _iFrameManager.Get()) frames->HandleIFrames();
}

}  // namespace Halvo
