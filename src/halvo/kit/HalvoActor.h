#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "halvo/kit/HalvoActorData.h"

namespace Engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Halvo {

class GroundChecker;
class IFrameManager;
class LevelLoader;
class MovementConfig;

/// A living thing of a platformer level (the player, an enemy): hit points, optional
/// invincibility after a hit, effects on damage and death, and death at the level's kill
/// height. It stands still while the global pause is set. Cartridges derive their player and
/// enemies from it.
class HalvoActor : public Engine::Component {
public:
    static void Describe(Engine::Schema<HalvoActor>& type);

    /// Takes its data and the level's kill height; again on a kept actor, it keeps the parts it
    /// added the first time.
    virtual void Initialize(LevelLoader& loader, std::shared_ptr<HalvoActorData> data);
    virtual void OnPause();
    virtual void OnUnpause();
    /// One hit: ignored while invincible, by a dead or unkillable actor; the hit at 0 HP kills.
    virtual void Damage(bool resetPosition);
    /// Dies once; later calls change nothing.
    virtual void Die();
    void InstaKill() { Die(); }
    /// Faces left below -0.1 and right above 0.1.
    void SetFlip(float dir);

    Engine::SpriteRenderer* Renderer() const;
    Engine::Animator* Anim() const;
    Engine::Rigidbody2D* Rigid() const;
    const std::shared_ptr<Halvo::MovementConfig>& MovementConfig() const { return _movementConfig; }
    Halvo::GroundChecker* GroundChecker() const;
    LevelLoader* Loader() const;
    bool Invincible() const { return _invincible; }
    void SetInvincible(bool invincible) { _invincible = invincible; }
    const std::shared_ptr<HalvoActorData>& Data() const { return _data; }
    bool IsDead() const { return _isDead; }
    bool IgnoreMovement() const { return _ignoreMovement; }
    void SetIgnoreMovement(bool ignore) { _ignoreMovement = ignore; }
    int HP() const { return _hp; }
    glm::vec3 LastSafePosition() const { return _lastSafePosition; }
    void SetLastSafePosition(glm::vec3 position) { _lastSafePosition = position; }
    bool IsPaused() const { return _isPaused; }
    float KillHeight() const { return _killheight; }
    /// Height in the game's own space: above the loader's origin.
    float Height() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Step(); }
    /// The per-frame step: death at the kill height, then the invincibility frames.
    virtual void Step();

private:
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::Animator> _anim;
    bool _destroyOnDeath = false;
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    std::shared_ptr<Halvo::MovementConfig> _movementConfig;
    Engine::Ref<Halvo::GroundChecker> _groundChecker;
    float _killheight = 0;
    Engine::Ref<LevelLoader> _levelLoader;
    Engine::Ref<IFrameManager> _iFrameManager;
    bool _isPaused = false;
    bool _isAnimNotNull = false;
    float _defaultAnimSpeed = 1;

    bool _invincible = false;
    std::shared_ptr<HalvoActorData> _data;
    bool _isDead = false;
    bool _ignoreMovement = false;
    int _hp = 0;
    glm::vec3 _lastSafePosition{0};
};

/// Marks a hostile actor: touching it hurts.
class DamageObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<DamageObject>& type);

private:
    bool _resetPosition = false;
};

}  // namespace Halvo
