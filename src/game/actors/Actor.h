#pragma once
#include <memory>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/actors/ActorData.h"
#include "game/actors/ActorEnums.h"
#include "game/avatar/RunInterfaces.h"

namespace Engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Effects {
class EffectData;
}

namespace Morvanthel {

class AilmentHandler;
class IFrameManager;

/// Anything in a run that can be hit and killed besides the avatar: hit points from a data
/// asset, damage with its popups, the four ailments, a short hit blink and death with its drops
/// and score. Every kill goes through `Die`; `InstaKill` removes without giving anything.
class Actor : public RunActor {
public:
    /// Seconds of the hit blink.
    static constexpr float IFrameLength = 0.2f;
    /// Seconds the chain zap's damage field lasts.
    static constexpr float ZapFieldLife = 1;

    static void Describe(Engine::Schema<Actor>& type);

    /// The score popup's look for a damage: 0 below 200, 1 to 499, 2 to 799, 3 from 800.
    static int PopupRank(int damage);

    virtual void Initialize(std::shared_ptr<Morvanthel::ActorData> data);
    /// Takes a hit: daze factor, hit points, ailment roll, blink, effect, popup, death.
    void Damage(int damage, Ailments causedAilment, bool critical);
    /// Spawns the chain zap's damage field where the actor stands, for one second.
    void DoChainZap();
    /// Removes the actor without drops, score, event or kill count.
    void InstaKill() override;

    std::string DamagerName() const override { return _data ? _data->_name : std::string(); }
    std::shared_ptr<Morvanthel::ActorData> CreatorData() const override { return _data; }

    const std::shared_ptr<Morvanthel::ActorData>& ActorData() const { return _data; }
    bool IsDead() const { return _isDead; }
    bool IsPaused() const { return _isPaused; }
    bool IsInitialized() const { return _init; }
    int Hp() const { return _hp; }
    Engine::Event<>& OnDie() { return _onDie; }
    AilmentHandler& Ailment() const;

protected:
    void Update() override;
    virtual void OnPause();
    virtual void OnUnpause();
    virtual void Die();
    void OnEnable() override;
    void OnDisable() override;

    /// The first steps of a death shared by every actor: the orb, the effect, the blink's end,
    /// the score and the death event.
    void DropAndScore();
    glm::vec3 Where() const;
    IFrameManager& IFrames() const;

    Engine::Ref<Engine::SpriteRenderer> _sprite;
    std::shared_ptr<Effects::EffectData> _damageData;
    std::shared_ptr<Effects::EffectData> _deathData;
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<AilmentHandler> _ailmentHandler;
    Engine::Event<> _onDie;
    std::shared_ptr<Engine::Template> _zapField;
    Engine::Ref<IFrameManager> _iFrameManager;
    float _defaultAnimSpeed = 1;
    bool _isAnimNotNull = false;
    bool _isDamageDataNotNull = false;
    bool _isDeathDataNotNull = false;
    int _hp = 0;

    // What every step of a crowd reads comes last, next to what a derived actor adds, so that
    // one stretch holds it all for the frame to ask for ahead (see `SetHotFields`).
public:
    bool Invincible = false;  ///< True while the hit blink runs; damage still lands in full.

protected:
    bool _init = false;
    bool _isPaused = false;
    bool _isDead = false;
    /// Whether the ailment handler runs an ailment: the per-step paths look at its flags only
    /// then, instead of reaching into the handler every step.
    bool _ailing = false;
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    std::shared_ptr<Morvanthel::ActorData> _data;

private:
    friend class AilmentHandler;
};

}  // namespace Morvanthel
