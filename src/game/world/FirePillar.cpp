/*
 * Drives two fire effects with countdowns that stand still while the game is paused. When one runs
 * out, the object is switched off and on to replay its effects, is moved, and gets a new
 * countdown: a random one for the pillar, a fixed one for the step.
 */
#include "game/world/FirePillar.h"

#include "engine/data/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"

namespace Morvanthel {

namespace {
constexpr float FullTurn = 360;
}

// The order matters: the object ends switched on, even if it was off before.
void Restart(Engine::Object& object) {
    object.SetActive(false);
    object.SetActive(true);
}

void FirePillar::Describe(Engine::Schema<FirePillar>& type) {
    type.Field("_timerStartMin", &FirePillar::_timerStartMin)
        .Field("_timerStartMax", &FirePillar::_timerStartMax)
        .Field("_playerDistance", &FirePillar::_playerDistance)
        .Field("_randomizeRotation", &FirePillar::_randomizeRotation)
        .Field("_timer", &FirePillar::_timer);
}

void FirePillar::Update() {
    if (Core::PauseManager::Pause) return;
    _timer -= Engine::Time::DeltaTime();
    if (_timer <= 0) Reset();
}

void FirePillar::Reset() {
    Engine::Object& self = GetObject();
    Restart(self);
    RoundManager* run = RoundManager::Instance();
    // Without an avatar the pillar still restarts and draws a new countdown, but stays where it
    // is.
    if (Player* player = run ? run->Player() : nullptr) {
        glm::vec3 avatar = player->GetObject().Position();
        glm::vec2 spot = glm::vec2(avatar) + Engine::Random::Gameplay().InsideUnitCircle() * _playerDistance;
        self.SetPosition(glm::vec3(spot, avatar.z));
    }
    if (_randomizeRotation) self.SetRotationZ(Engine::Random::Gameplay().Range(0.0f, FullTurn));
    // Equal bounds, such as the default 12 and 12, make the interval fixed.
    _timer = Engine::Random::Gameplay().Range(_timerStartMin, _timerStartMax);
}

void FireSteps::Describe(Engine::Schema<FireSteps>& type) {
    type.Field("_target", &FireSteps::_target)
        .Field("_timerStart", &FireSteps::_timerStart)
        .Field("_timer", &FireSteps::_timer);
}

void FireSteps::Update() {
    if (Core::PauseManager::Pause) return;
    _timer -= Engine::Time::DeltaTime();
    if (_timer > 0) return;
    Engine::Object& self = GetObject();
    Restart(self);
    if (Engine::Object* target = _target.Get()) self.SetPosition(target->Position());
    // `_timerStart` sets just the first delay; at its default of 0 the step is placed in the first
    // unpaused frame. Assigning instead of adding drops any overrun, so a step is never followed
    // by a quick second one.
    _timer = StepSeconds;
}

}  // namespace Morvanthel
