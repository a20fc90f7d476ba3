#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"

namespace Engine {
class TrailRenderer;
}

namespace Morvanthel {

class Stats;
class XpOrb;
using XpOrbPool = Engine::ObjectPool<Engine::Ref<XpOrb>>;

/// A pooled experience orb: once within the avatar's magnet it backs away for a few frames,
/// then speeds towards the avatar, which takes it on touch. It keeps moving during a pause.
class XpOrb : public Engine::Component {
public:
    static constexpr float StartSpeed = -0.5f;
    static constexpr float SpeedGain = 0.1f;  ///< Added each frame once caught.

    static void Describe(Engine::Schema<XpOrb>& type);

    /// Fresh from the pool: not caught, trail off, backing-away speed, not taken.
    void Setup();
    /// Back to the pool; a taken orb is ignored from then on.
    void Kill();

    bool IsTaken = false;
    bool IsSeen() const { return _isSeen; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::TrailRenderer> _trails;
    bool _isSeen = false;
    float _speed = StartSpeed;
    Engine::Ref<Engine::Object> _player;
    Engine::Ref<Stats> _stats;
    int _updateTimer = 0;
    std::shared_ptr<XpOrbPool> _pool;
};

}  // namespace Morvanthel
