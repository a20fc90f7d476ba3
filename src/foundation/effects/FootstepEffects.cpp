/*
 * Plays footstep sounds that match the ground, and a puff of dust. Step casts a ray down from the
 * object, reads the terrain's layer weights at that spot and plays clips for the layers present
 * there; the dust plays even when no terrain is found.
 */
#include "foundation/effects/FootstepEffects.h"

#include "engine/data/Random.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Object.h"

namespace Effects {

void FootstepEffects::Describe(Engine::Schema<FootstepEffects>& type) {
    type.Field("_stoneClips", &FootstepEffects::_stoneClips)
        .Field("_dirtClips", &FootstepEffects::_dirtClips)
        .Field("_sandClips", &FootstepEffects::_sandClips)
        .Field("_grassClips", &FootstepEffects::_grassClips)
        .Field("_footstepDustFX", &FootstepEffects::_footstepDustFX)
        .Field("_mask", &FootstepEffects::_mask)
        .Field("_footstepSfx", &FootstepEffects::_footstepSfx)
        .Operation("Step", &FootstepEffects::Step);
}

void FootstepEffects::Start() { _terrain = Engine::Terrain::ActiveTerrain(); }

void FootstepEffects::Step() {
    PlayTerrainSounds();
    if (auto* dust = _footstepDustFX.Get()) dust->Play();
}

void FootstepEffects::PlayTerrainSounds() {
    glm::vec3 position = GetObject().Position();
    auto hit = Engine::Physics3D::Raycast(position + glm::vec3(0, RayRaise, 0), {0, -1, 0}, RayLength, _mask);
    if (!hit || !hit->collider) return;
    auto* terrain = hit->collider->GetComponent<Engine::Terrain>();
    if (!terrain) return;
    _terrain = terrain;
    glm::vec3 origin = terrain->GetObject().Position(), size = terrain->Size();
    // With the origin at x = 100, a size of 200 and a map 512 wide, position 150 gives 50 / 200 *
    // 512 = cell 128.
    _posX = static_cast<int>((position.x - origin.x) / size.x * float(terrain->AlphamapWidth()));
    _posZ = static_cast<int>((position.z - origin.z) / size.z * float(terrain->AlphamapHeight()));
    // A step on the far edge reads the last cell, never one past the map.
    std::vector<float> weights = terrain->Weights(_posX, _posZ);
    // A terrain with fewer layers leaves the rest at 0, not at the last step's values.
    _textureValues.fill(0);
    for (size_t i = 0; i < weights.size() && i < _textureValues.size(); ++i) _textureValues[i] = weights[i];
    auto* source = _footstepSfx.Get();
    if (!source) return;
    // Indexed by terrain layer: 0 and 2 use sand, 1 dirt, 3 to 5 stone. Raising Layers without
    // adding a list would leave a null pointer that the loop follows.
    const std::vector<std::shared_ptr<Engine::AudioClip>>* byLayer[Layers] = {
        &_sandClips, &_dirtClips, &_sandClips, &_stoneClips, &_stoneClips, &_stoneClips};
    for (int layer = 0; layer < Layers; ++layer)
        if (_textureValues[size_t(layer)] > 0)
            if (auto clip = Choose(*byLayer[layer])) source->PlayOneShot(clip, _textureValues[size_t(layer)]);
}

std::shared_ptr<Engine::AudioClip> FootstepEffects::Choose(
    const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    auto& random = Engine::Random::Cosmetic();
    auto clip = clips[size_t(random.Range(0, static_cast<int>(clips.size())))];
    // The limit on redraws lets a one-clip list finish and repeat. _previousClip is shared by the
    // lists, so two stone layers in one step also tend to get different clips.
    for (int attempt = 0; attempt < Redraws && clip == _previousClip; ++attempt)
        clip = clips[size_t(random.Range(0, static_cast<int>(clips.size())))];
    _previousClip = clip;
    return clip;
}

}  // namespace Effects
