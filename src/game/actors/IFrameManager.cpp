/*
 * Runs the hit blink as two countdowns: one for its whole length and one for the time to the next
 * colour change. The actor's `Invincible` flag is the on switch that `SetIFrames` raises,
 * `HandleIFrames` checks and `StopIFrames` lowers.
 */
#include "game/actors/IFrameManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/actors/Actor.h"

namespace Morvanthel {

void IFrameManager::Describe(Engine::Schema<IFrameManager>& type) {
    type.Field("_sprite", &IFrameManager::_sprite).Field("_actor", &IFrameManager::_actor);
}

void IFrameManager::Initialize(Actor& actor, Engine::Ref<Engine::SpriteRenderer> sprite) {
    _sprite = sprite;
    _actor = Engine::Ref<Actor>(actor);
    _iFrameLength = Actor::IFrameLength;
}

void IFrameManager::SetIFrames() {
    if (Actor* actor = _actor.Get()) actor->Invincible = true;
    // The colour countdown is left alone, so a hit during a blink lengthens it without breaking
    // its rhythm.
    _iFrames = _iFrameLength;
}

void IFrameManager::HandleIFrames() {
    Actor* actor = _actor.Get();
    if (!actor || !actor->Invincible) return;
    if (_iFrames > 0) {
        float dt = Engine::Time::DeltaTime();
        _iFrames -= dt;
        // The counter is 0 when a blink begins, so the first frame already turns the sprite red.
        if (_iFrameEffectCounter > 0) {
            _iFrameEffectCounter -= dt;
        } else {
            _iFrameEffectCounter = EffectInterval;
            _iFrameRed = !_iFrameRed;
            if (auto* sprite = _sprite.Get())
                sprite->SetColor(_iFrameRed ? Engine::Color{1, 0, 0, 1} : Engine::Color::White());
        }
    } else {
        StopIFrames();
    }
}

// Restores white whichever colour the blink ended on.
void IFrameManager::StopIFrames() {
    _iFrameEffectCounter = 0;
    if (Actor* actor = _actor.Get()) actor->Invincible = false;
    _iFrameRed = false;
    if (auto* sprite = _sprite.Get()) sprite->SetColor(Engine::Color::White());
}

}  // namespace Morvanthel
