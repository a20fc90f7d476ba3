#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class Object;
class Rigidbody2D;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Morvanthel {

class ActorData;
class Enemy;

/// A chatter's ally in the run: it carries their name, keeps beside the avatar (never on it, and
/// on a layer that the avatar does not touch), walks to the nearest enemy and strikes it, and
/// leaves through `KillAlly` when its time is up or the enemies have worn it down. It stands
/// still while the game is paused.
class Ally : public Engine::Component {
public:
    static void Describe(Engine::Schema<Ally>& type);

    /// Readies its enemy body with the ally's data; the assist command calls it once it is placed.
    void Initialize();
    void SetInvader(const std::string& name);
    /// Removes the ally in play; the HUD hears of it.
    void KillAlly();
    Enemy* GetEnemy() const;
    /// True while its enemy body exists and is not dead.
    bool IsAlive() const;

    float LifeLeft() const { return _lifeLeft; }
    int Strikes() const { return _strikes; }

    std::string UserName;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    /// The nearest living enemy within `range`, or null.
    Enemy* NearestEnemy(float range) const;
    void Strike(Enemy& target);

    Engine::Ref<Engine::WorldText> _text;
    std::shared_ptr<ActorData> _actorData;
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::Object> _slash;  ///< Shown for a moment at each strike.
    Engine::Ref<Engine::AudioSource> _strikeSound;
    Engine::Ref<Engine::AudioSource> _hurtSound;
    float _lifetime = 45;          ///< Seconds of help.
    int _hits = 8;                 ///< Enemy touches it takes before it falls.
    float _speed = 0.07f;          ///< World units per physics step.
    float _followDistance = 1.6f;  ///< How far beside the avatar it keeps.
    float _seekRange = 7;          ///< How far it looks for an enemy.
    float _strikeRange = 1.1f;
    int _strikeDamage = 60;
    float _strikeInterval = 0.5f;
    float _hurtImmunity = 0.6f;  ///< Seconds after a touch in which another does not count.

    Engine::Ref<Enemy> _enemy;
    float _lifeLeft = 0;
    int _hitsLeft = 0;
    float _strikeTimer = 0;
    float _slashTimer = 0;
    float _hurtTimer = 0;
    int _strikes = 0;
    bool _announced = false;
    bool _killed = false;
};

}  // namespace Morvanthel
