/*
 * Rolls, starts and times the ailments of one actor. A successful roll sets a flag and a timer,
 * shows the ailment's object and switches this component's updating on. `Update` then counts the
 * timers down, deals the burn ticks through `Actor::Damage` and switches itself off once no flag
 * is left. The actor's `_ailing` is raised and lowered along with this, so it has to change
 * wherever `_hasAnyAilment` does.
 */
#include "game/actors/AilmentHandler.h"

#include "engine/data/Random.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorRun.h"
#include "game/avatar/Stats.h"

namespace Morvanthel {

void AilmentHandler::Describe(Engine::Schema<AilmentHandler>& type) {
    type.Field("_burnObject", &AilmentHandler::_burnObject)
        .Field("_dazeObject", &AilmentHandler::_dazeObject)
        .Field("_freezeObject", &AilmentHandler::_freezeObject)
        .Field("_zapObject", &AilmentHandler::_zapObject)
        .Field("_actor", &AilmentHandler::_actor);
}

void AilmentHandler::AilmentCheck() {
    CheckSingleAilment(Ailments::Burn);
    CheckSingleAilment(Ailments::Daze);
    CheckSingleAilment(Ailments::Freeze);
    CheckSingleAilment(Ailments::Zap);
}

// With a rate of 0.3 and a resistance of 0.1, a roll below 0.2 starts the ailment. A resistance
// equal to the rate or above it leaves a chance of zero or less.
void AilmentHandler::CheckSingleAilment(Ailments ailment) {
    const Stats& stats = ActorRun::Require().AvatarStats();
    const ActorData& data = *_actor->ActorData();
    float chance = 0;
    switch (ailment) {
        case Ailments::Burn:
            chance = stats.BurnActivationRate() - data._burnResistance;
            break;
        case Ailments::Daze:
            chance = stats.DazeActivationRate() - data._dazeResistance;
            break;
        case Ailments::Freeze:
            chance = stats.FreezeActivationRate() - data._freezeResistance;
            break;
        case Ailments::Zap:
            chance = stats.ZapActivationRate() - data._zapResistance;
            break;
        default:
            // None and All leave before a random number is drawn.
            return;
    }
    if (Engine::Random::Gameplay().Value() < chance) SetAilment(ailment);
}

void AilmentHandler::SetAilment(Ailments ailment) {
    const Stats& stats = ActorRun::Require().AvatarStats();
    // Shared by the four ailments. Updating must be switched on here because an idle handler has
    // switched it off and would not count the new timer.
    auto start = [this](float& timer, float duration, bool& flag, const Engine::Ref<Engine::Object>& shown) {
        _hasAnyAilment = true;
        SetUpdating(true);
        if (Actor* actor = _actor.Get()) actor->_ailing = true;
        timer = duration;
        if (auto* object = shown.Get()) object->SetActive(true);
        flag = true;
    };
    switch (ailment) {
        case Ailments::Burn:
            start(_burnTimer, stats.BurnDuration(), IsBurning, _burnObject);
            break;
        case Ailments::Daze:
            start(_dazeTimer, stats.DazeDuration(), IsDazed, _dazeObject);
            break;
        case Ailments::Freeze:
            start(_freezeTimer, stats.FreezeDuration(), IsFreezed, _freezeObject);
            break;
        case Ailments::Zap:
            start(_zapTimer, stats.ZapDuration(), IsZapped, _zapObject);
            break;
        default:
            break;
    }
}

void AilmentHandler::Count(float& timer, bool& flag, const Engine::Ref<Engine::Object>& shown, float dt) {
    // The flag falls one update after the timer does: 0.01 left at a step of 0.02 gives -0.01 with
    // the flag still on, and the next call clears it. A timer at exactly 0 still counts as
    // running.
    if (timer < 0) {
        if (flag) {
            if (auto* object = shown.Get()) object->SetActive(false);
            flag = false;
        }
    } else if (flag) {
        timer -= dt;
    }
}

void AilmentHandler::Update() {
    if (!_hasAnyAilment) {
        // Nothing to count until an ailment starts, which puts the clock back on.
        SetUpdating(false);
        return;
    }
    // Timers and burn ticks hold their values while paused, and the flags stay set.
    if (Core::PauseManager::Pause) return;
    float dt = Engine::Time::DeltaTime();

    // Same countdown as `Count`, written out because a running burn also has its damage tick.
    if (_burnTimer < 0) {
        if (IsBurning) {
            if (auto* object = _burnObject.Get()) object->SetActive(false);
            IsBurning = false;
        }
    } else if (IsBurning) {
        _burnTimer -= dt;
        // The tick is not reset when a burn starts or ends, so a new burn carries on from what the
        // last one left. From the initial 0 the first update only counts down, and the damage
        // comes on the following one.
        if (_burnTick < 0) {
            // None keeps a burn tick from rolling further ailments.
            _actor->Damage(ActorRun::Require().AvatarStats().FireDamage(), Ailments::None, false);
            _burnTick = BurnTickInterval;
        } else {
            _burnTick -= dt;
        }
    }
    Count(_dazeTimer, IsDazed, _dazeObject, dt);
    Count(_freezeTimer, IsFreezed, _freezeObject, dt);
    Count(_zapTimer, IsZapped, _zapObject, dt);

    // Tests the flags rather than the timers, so the handler goes idle only after each ailment's
    // object has been hidden.
    if (!IsBurning && !IsDazed && !IsFreezed && !IsZapped) {
        _hasAnyAilment = false;
        SetUpdating(false);
        if (Actor* actor = _actor.Get()) actor->_ailing = false;
    }
}

}  // namespace Morvanthel
