#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Schema.h"
#include "engine/physics/Layers.h"
#include "engine/physics3d/Terrain.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Effects {

/// Plays the sound of a footstep on the ground under the object, mixed by the terrain's
/// texture weights there, and puffs dust. Animation events call Step.
class FootstepEffects : public Engine::Component {
public:
    static void Describe(Engine::Schema<FootstepEffects>& type);
    static constexpr int Layers = 6;
    static constexpr float RayRaise = 0.5f;
    static constexpr float RayLength = 1;
    static constexpr int Redraws = 3;

    void Step();

protected:
    void Start() override;

private:
    void PlayTerrainSounds();
    std::shared_ptr<Engine::AudioClip> Choose(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips);

    std::vector<std::shared_ptr<Engine::AudioClip>> _stoneClips, _dirtClips, _sandClips, _grassClips;
    Engine::Ref<Engine::ParticleSystem> _footstepDustFX;
    Engine::LayerMask _mask = Engine::LayerMask::All();
    Engine::Ref<Engine::AudioSource> _footstepSfx;

    std::shared_ptr<Engine::AudioClip> _previousClip;
    Engine::Ref<Engine::Terrain> _terrain;
    int _posX = 0, _posZ = 0;
    std::array<float, Layers> _textureValues{};
};

}  // namespace Effects
