/*
 * Times an actor's invincibility after a hit and flashes its sprite red and white meanwhile.
 * SetIFrames starts the time, HandleIFrames must be called each frame to spend it, and StopIFrames
 * ends it early or at expiry. The invincible flag itself lives in the actor.
 */
#include "halvo/kit/IFrameManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "halvo/kit/HalvoActor.h"

namespace Halvo {
namespace {

const Engine::Color Red{1, 0, 0, 1};

}  // namespace

void IFrameManager::Describe(Engine::Schema<IFrameManager>& type) {
    type.Field("_iFrameLength", &IFrameManager::_iFrameLength)
        .Field("_sprite", &IFrameManager::_sprite)
        .Field("_actor", &IFrameManager::_actor);
}

void IFrameManager::Initialize(HalvoActor& actor, Engine::SpriteRenderer* sprite) {
    _actor = actor;
    _sprite = sprite;
    if (actor.Data()) _iFrameLength = actor.Data()->_iFrameLength;
}

void IFrameManager::SetIFrames() {
    if (HalvoActor* actor = _actor.Get()) actor->SetInvincible(true);
    _iFrames = _iFrameLength;
}

void IFrameManager::HandleIFrames() {
    HalvoActor* actor = _actor.Get();
    if (!actor || !actor->Invincible()) return;
    // Expiry is noticed on the call after the time runs out: 0.5 seconds at 0.25 per frame lasts
    // two calls, and the third one stops it.
    if (_iFrames <= 0) {
        StopIFrames();
        return;
    }
    float dt = Engine::Time::DeltaTime();
    _iFrames -= dt;
    // Colours change only when this second counter has run out, so the flash rate does not follow
    // the frame rate.
    if (_iFrameEffectCounter > 0) {
        _iFrameEffectCounter -= dt;
        return;
    }
    _iFrameEffectCounter = FlashInterval;
    bool wasRed = _iFrameRed;
    _iFrameRed = !_iFrameRed;
    if (Engine::SpriteRenderer* sprite = _sprite.Get())
        sprite->SetColor(wasRed ? Engine::Color::White() : Red);
}

void IFrameManager::StopIFrames() {
    // Clearing the counter makes the next hit flash on its first handled frame.
    _iFrameEffectCounter = 0;
    if (HalvoActor* actor = _actor.Get()) actor->SetInvincible(false);
    _iFrameRed = false;
    if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetColor(Engine::Color::White());
}

}  // namespace Halvo
