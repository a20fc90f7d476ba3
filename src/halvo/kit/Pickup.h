#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/tasks/Task.h"
#include "foundation/effects/EffectData.h"

namespace Halvo {

/// Something to collect. Taking it raises the designer's callbacks and shows an effect; what it
/// grants is up to those callbacks and the taker. It may vanish after being taken, or by itself
/// after a while.
class Pickup : public Engine::Component {
public:
    static constexpr float DefaultTimeout = 8;

    static void Describe(Engine::Schema<Pickup>& type);

    /// Takes it, whoever takes it and however often.
    void TakePickup();
    /// Makes it takeable again; a removed pickup stays removed.
    void Respawn();

    bool Taken() const { return _taken; }
    int PickupId() const { return _pickupId; }
    float Timer() const { return _timer; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Task<void> DestroyAfter(float seconds);

    std::shared_ptr<Effects::EffectData> _effect;  ///< Optional.
    Engine::Event<> _onPickup;
    Engine::Event<> _onRespawn;
    bool _destroyOnPickup = false;
    float _destroyTime = 0;
    bool _timeout = false;
    float _timeoutTime = DefaultTimeout;
    int _pickupId = 0;
    float _timer = 0;
    bool _taken = false;
};

}  // namespace Halvo
