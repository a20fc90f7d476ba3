#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

class Player;

/// Sits on the avatar's animated sprite and passes the roll animation's end to the avatar.
class EventSetter : public Engine::Component {
public:
    static void Describe(Engine::Schema<EventSetter>& type);
    void OnEndRoll();

private:
    Engine::Ref<Player> _player;
};

/// Shows its object for a moment; pulses share this countdown.
class PulseObject : public Engine::Component {
public:
    static constexpr float PulseSeconds = 0.2f;
    float Timer() const { return _timer; }

protected:
    void StartPulse();
    void Update() override;

    float _timer = 0;
};

/// The earth pulse: for a moment every enemy entering its area is pushed back.
class Knockbacker : public PulseObject {
public:
    static void Describe(Engine::Schema<Knockbacker>& type);
    void SetKnockbacker() { StartPulse(); }
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    float _force = 2;
};

/// The fire pulse: shows its object for a moment; what that object does is set in the scene.
class BurnField : public PulseObject {
public:
    static void Describe(Engine::Schema<BurnField>& type);
    void SetBurnField() { StartPulse(); }
};

}  // namespace Morvanthel
