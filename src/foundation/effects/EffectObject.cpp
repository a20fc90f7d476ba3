/*
 * Plays one spawn of a pooled effect and ends it. Initialize places the object, stores the release
 * action and rearms the timer before the particles and sound start; Update counts down and then
 * calls OnKill, which runs that action.
 */
#include "foundation/effects/EffectObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Effects {

void EffectObject::Describe(Engine::Schema<EffectObject>& type) {
    type.Field("_particles", &EffectObject::_particles)
        .Field("_sfx", &EffectObject::_sfx)
        .Field("_killTime", &EffectObject::_killTime)
        .Field("_sfxByValue", &EffectObject::_sfxByValue)
        .Field("_sfxClips", &EffectObject::_sfxClips)
        .Field("_usePitching", &EffectObject::_usePitching)
        .Operation("OnKill", &EffectObject::OnKill);
}

void EffectObject::Initialize(glm::vec3 position, KillAction onKill) {
    GetObject().SetPosition(position);
    _onKill = std::move(onKill);
    // A reused object may come back with its timer run out; without this the first Update would
    // kill it.
    _timer = _killTime;
    Play(nullptr);
}

void EffectObject::Initialize(glm::vec3 position, int value, KillAction onKill) {
    GetObject().SetPosition(position);
    _onKill = std::move(onKill);
    _timer = _killTime;
    Play(&value);
}

void EffectObject::Play(const int* value) {
    if (auto* particles = _particles.Get()) {
        particles->Stop(true);  // a reused effect shows nothing of its last spawn
        particles->Play();
    }
    auto* sfx = _sfx.Get();
    if (!sfx) return;
    if (value && _sfxByValue && *value >= 0 && static_cast<size_t>(*value) < _sfxClips.size())
        sfx->SetClip(_sfxClips[static_cast<size_t>(*value)]);
    if (_usePitching) sfx->SetPitch(Engine::Random::Cosmetic().Range(MinPitch, MaxPitch));
    sfx->Play();
}

void EffectObject::OnKill() {
    if (_onKill) _onKill();
}

void EffectObject::Update() {
    // The timer is tested before it is reduced: with _killTime 3 and one-second frames, three
    // updates bring it to 0 and the fourth one kills.
    if (_timer > 0)
        _timer -= Engine::Time::DeltaTime();
    else
        OnKill();
}

}  // namespace Effects
