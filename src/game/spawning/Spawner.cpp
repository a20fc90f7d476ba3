/*
 * Creates an enemy from its data's template at a random point around the spawn point, and throws
 * rather than return without one.
 */
#include "game/spawning/Spawner.h"

#include <stdexcept>

#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "game/actors/Enemy.h"

namespace Morvanthel {

Enemy& Spawner::SpawnEnemy(const std::shared_ptr<ActorData>& data) {
    if (!data || !data->_template) throw std::runtime_error("a spawn point was given no enemy template");
    // The random offset lies in the x-y plane; z stays that of the spawn point.
    glm::vec3 position =
        GetObject().Position() + glm::vec3(Engine::Random::Gameplay().InsideUnitCircle() * SpawnRadius, 0);
    Engine::Object& body = Engine::Content::Instantiate(*data->_template, nullptr, position);
    auto* enemy = body.GetComponent<Enemy>();
    if (!enemy) {
        // The body already exists in the world, so it is removed before the throw.
        Engine::Destroy(body);
        throw std::runtime_error("enemy template " + data->_template->Key() + " has no Enemy at its root");
    }
    enemy->Initialize(data);
    return *enemy;
}

}  // namespace Morvanthel
