#pragma once
#include <functional>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

class Stats;

/// A pooled experience orb. Once the avatar's magnet catches it, it backs away for a few frames
/// and then speeds towards the avatar, a little faster every frame; it keeps moving during a
/// pause.
class XpOrb : public Engine::Component {
public:
    static void Describe(Engine::Schema<XpOrb>& type);

    /// Speed at every take from the pool: the orb first backs away.
    static constexpr float StartSpeed = -0.5f;
    /// Added to the speed every frame once caught.
    static constexpr float Acceleration = 0.1f;

    /// Who the orb flies to, whose magnet catches it and how it goes back to its pool.
    void Bind(Engine::Ref<Engine::Object> player, Engine::Ref<Stats> stats,
              std::function<void(XpOrb&)> release);
    /// Every take from the pool: not caught, trail off, backing speed, active, not taken.
    void Setup();
    /// Back to the pool, once: inactive and taken.
    void Kill();

    bool IsSeen() const { return _isSeen; }
    float Speed() const { return _speed; }

    bool IsTaken = false;

private:
    void Update() override;
    void SetTrail(bool on);

    Engine::Ref<Engine::TrailRenderer> _trails;
    bool _isSeen = false;
    float _speed = StartSpeed;
    Engine::Ref<Engine::Object> _player;
    Engine::Ref<Stats> _stats;
    int _updateTimer = 0;  ///< Kept; the orb's behaviour does not use it.
    std::function<void(XpOrb&)> _release;
};

}  // namespace Morvanthel
