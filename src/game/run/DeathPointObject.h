#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Effects {
class EffectData;
}
namespace Engine {
class Animator;
}

namespace Morvanthel {

/// The marker of the previous death: it shows up when the run's clock reaches the moment of that
/// death, and shatters at its fourth projectile hit, handing its points to the run.
class DeathPointObject : public Engine::Component {
public:
    static constexpr int HitsToShatter = 4;
    /// Height of the hit and shatter effects above the marker.
    static constexpr float EffectHeight = 1.5f;

    static void Describe(Engine::Schema<DeathPointObject>& type);

    void Activate();
    void Deactivate();

    int Damage() const { return _damage; }
    bool DeathPointPlaced() const { return _deathPointPlaced; }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayEffect(const std::shared_ptr<Effects::EffectData>& effect) const;

    Engine::Ref<Engine::Object> _deathObject;
    Engine::Ref<Engine::Animator> _anim;
    std::shared_ptr<Effects::EffectData> _damageData;
    std::shared_ptr<Effects::EffectData> _shatterData;
    Engine::Ref<Engine::Object> _onDestroy;
    int _damage = 0;
    bool _deathPointPlaced = false;
};

}  // namespace Morvanthel
