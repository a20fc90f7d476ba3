#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

/// A fire skill's pillar that jumps to a random spot around the avatar from time to time.
class FirePillar : public Engine::Component {
public:
    static void Describe(Engine::Schema<FirePillar>& type);

    /// Restarts the pillar's effects at a new spot and draws the next countdown.
    void Reset();

protected:
    void Update() override;

private:
    float _timerStartMin = 12;
    float _timerStartMax = 12;
    float _playerDistance = 10;
    bool _randomizeRotation = false;
    float _timer = 2;
};

/// A fire skill's burning step that is left where its target stands every two seconds.
class FireSteps : public Engine::Component {
public:
    static constexpr float StepSeconds = 2;

    static void Describe(Engine::Schema<FireSteps>& type);

protected:
    void Start() override { _timer = _timerStart; }
    void Update() override;

private:
    Engine::Ref<Engine::Object> _target;
    float _timerStart = 0;
    float _timer = 0;
};

/// Restarts an object's effects by switching it off and on again.
void Restart(Engine::Object& object);

}  // namespace Morvanthel
