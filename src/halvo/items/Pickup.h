#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Effects {
class EffectData;
}

namespace Halvo {

/// A collectible lying in a level. Taking it raises the designer's actions and shows its effect;
/// what it grants is up to those actions and to whoever took it. It may vanish a moment after
/// being taken, or by itself after a time, taken or not.
class Pickup : public Engine::Component {
public:
    static void Describe(Engine::Schema<Pickup>& type);

    static constexpr float DefaultTimeout = 8;

    /// Marks it taken, raises the pickup actions, shows the effect and, when set, removes the
    /// pickup after its delay. Every call does all of it again.
    void TakePickup();
    /// Makes it available again and raises the respawn actions; a removed pickup stays removed.
    void Respawn();

    bool Taken() const { return _taken; }
    void SetTaken(bool taken) { _taken = taken; }
    /// An identifier for a level's scripts.
    int PickupId() const { return _pickupId; }
    void SetPickupId(int id) { _pickupId = id; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Effects::EffectData> _effect;
    Engine::Event<> _onPickup;
    Engine::Event<> _onRespawn;
    bool _destroyOnPickup = false;
    float _destroyTime = 0;  ///< Seconds between taking and vanishing.
    bool _timeout = false;
    float _timeoutTime = DefaultTimeout;  ///< Seconds of life when it times out.
    int _pickupId = 0;
    float _timer = 0;
    bool _taken = false;
};

}  // namespace Halvo
