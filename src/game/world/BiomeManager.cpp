/*
 * Switches ground areas on and off by distance behind a frame countdown, and separately turns
 * objects by a fixed step. Both count frames, not seconds, so their pace follows the frame rate.
 */
#include "game/world/BiomeManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"

namespace Morvanthel {

void BiomeManager::Describe(Engine::Schema<BiomeManager>& type) {
    type.Field("_biomes", &BiomeManager::_biomes)
        .Field("_player", &BiomeManager::_player)
        .Field("_biomeLoadDistance", &BiomeManager::_biomeLoadDistance)
        .Field("_timer", &BiomeManager::_timer);
}

void BiomeManager::Update() {
    // After a check in frame 1 sets the timer to 60, frames 2 to 61 count it down to 0 and frame
    // 62 checks again.
    if (_timer != 0) {
        _timer -= 1;
        return;
    }
    Check();
}

void BiomeManager::Check() {
    _timer = FramesBetweenChecks;
    Engine::Object* player = _player.Get();
    if (!player) return;
    glm::vec3 from = player->Position();
    for (const auto& ref : _biomes) {
        Engine::Object* area = ref.Get();
        if (!area) continue;
        float distance = glm::distance(from, area->Position());
        // Both comparisons are strict, so an area at exactly the load distance keeps its state.
        if (area->ActiveInHierarchy() && distance > _biomeLoadDistance)
            area->SetActive(false);
        else if (!area->ActiveInHierarchy() && distance < _biomeLoadDistance)
            area->SetActive(true);
    }
}

void Rotator::Update() {
    // Normalizing a zero axis would divide by zero and spoil the rotation with NaN.
    if (_degrees == 0 || _axis == glm::vec3(0)) return;
    Engine::Object& self = GetObject();
    self.SetLocalRotation(self.LocalRotation() *
                          glm::angleAxis(glm::radians(_degrees), glm::normalize(_axis)));
}

}  // namespace Morvanthel
