#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorEnums.h"

namespace Morvanthel {

class Actor;

/// The four ailments of one actor, each off or on with its own timer. Burning deals the
/// avatar's fire damage every half second; the others are read by the actor's own steps.
/// The clock stands still during the global pause.
class AilmentHandler : public Engine::Component {
public:
    /// Seconds between burn ticks.
    static constexpr float BurnTickInterval = 0.5f;

    static void Describe(Engine::Schema<AilmentHandler>& type);

    /// Rolls Burn, Daze, Freeze and Zap in turn.
    void AilmentCheck();
    /// Rolls one ailment against the avatar's rate minus the actor's resistance.
    void CheckSingleAilment(Ailments ailment);
    /// Starts an ailment, or restarts its timer at the full duration.
    void SetAilment(Ailments ailment);

    bool HasAnyAilment() const { return _hasAnyAilment; }
    float BurnTimer() const { return _burnTimer; }
    float DazeTimer() const { return _dazeTimer; }
    float FreezeTimer() const { return _freezeTimer; }
    float ZapTimer() const { return _zapTimer; }

    // Set by SetAilment and cleared by the clock; the actor's steps read them while an
    // ailment runs.
    bool IsBurning = false;
    bool IsDazed = false;
    bool IsFreezed = false;
    bool IsZapped = false;

protected:
    void Update() override;

private:
    /// Ends an ailment whose timer ran out, else counts it down while on.
    static void Count(float& timer, bool& flag, const Engine::Ref<Engine::Object>& shown, float dt);

    Engine::Ref<Engine::Object> _burnObject;
    Engine::Ref<Engine::Object> _dazeObject;
    Engine::Ref<Engine::Object> _freezeObject;
    Engine::Ref<Engine::Object> _zapObject;
    Engine::Ref<Actor> _actor;

    float _burnTimer = 0;
    float _dazeTimer = 0;
    float _freezeTimer = 0;
    float _zapTimer = 0;
    float _burnTick = 0;
    bool _hasAnyAilment = false;
};

}  // namespace Morvanthel
