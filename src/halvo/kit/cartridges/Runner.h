#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "halvo/kit/HalvoActor.h"

namespace Engine {
class AudioSource;
}

namespace Halvo {

class AnimatorController;
class EnemyChecker;
class PlatformMovement;
class RunnerGame;

/// The hero of the platformer cartridges: runs and jumps by the kit's movement, stomps what it
/// lands on, takes what it touches, is hurt by hostile actors and spikes, and reaches the goal.
class Runner : public HalvoActor {
public:
    static void Describe(Engine::Schema<Runner>& type);

    void Initialize(LevelLoader& loader, std::shared_ptr<HalvoActorData> data) override;
    void Damage(bool resetPosition) override;
    void Die() override;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    /// The spring boots: stomps bounce higher while worn.
    void SetBoots(bool worn) { _boots = worn; }

protected:
    void FixedUpdate() override;

private:
    RunnerGame* Game() const;
    void Touch(Engine::Object& other);
    void Stomped();

    Engine::Ref<PlatformMovement> _movement;
    Engine::Ref<EnemyChecker> _stomp;
    Engine::Ref<AnimatorController> _animBridge;
    Engine::Ref<Engine::AudioSource> _hurtSfx;
    Engine::Ref<Engine::AudioSource> _stompSfx;
    float _bounce = 9;        ///< Upward speed after a stomp.
    float _bootsBounce = 14;  ///< The same with the spring boots.
    glm::vec2 _knockback{5, 7};
    int _stompPoints = 100;
    bool _boots = false;
};

}  // namespace Halvo
