#pragma once
#include <functional>
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Effects {

/// A short-lived pooled effect: plays its particles (and sound) where it is spawned and gives
/// itself back to its pool when its time is up.
class EffectObject : public Engine::Component {
public:
    using KillAction = std::function<void()>;
    static constexpr float DefaultKillTime = 3;
    static constexpr float MinPitch = 0.95f;
    static constexpr float MaxPitch = 1.05f;

    static void Describe(Engine::Schema<EffectObject>& type);

    virtual void Initialize(glm::vec3 position, KillAction onKill);
    /// As above; with `_sfxByValue` the value first picks the sound among `_sfxClips` (a value
    /// outside the list keeps the current sound).
    virtual void Initialize(glm::vec3 position, int value, KillAction onKill);
    /// Runs the kill action at once (for animation events).
    void OnKill();

    float Timer() const { return _timer; }

protected:
    void Update() override;

private:
    void Play(const int* value);

    Engine::Ref<Engine::ParticleSystem> _particles;  ///< Started afresh on every spawn.
    Engine::Ref<Engine::AudioSource> _sfx;           ///< Optional.
    float _killTime = DefaultKillTime;
    bool _sfxByValue = false;
    std::vector<std::shared_ptr<Engine::AudioClip>> _sfxClips;
    bool _usePitching = false;  ///< Each spawn plays at a slightly different pitch.
    KillAction _onKill;
    float _timer = 0;
};

}  // namespace Effects
