/*
 * Replaces a placeholder object with a randomly chosen prop while the placeholder wakes, and
 * describes the data of an item pickup.
 */
#include "game/spawning/ObstacleRandomizer.h"

#include <stdexcept>

#include "engine/data/Random.h"
#include "engine/scene/World.h"

namespace Morvanthel {

void ObstacleRandomizer::Describe(Engine::Schema<ObstacleRandomizer>& type) {
    type.Field("_objects", &ObstacleRandomizer::_objects)
        .Field("_winterObjects", &ObstacleRandomizer::_winterObjects)
        .Field("_randomDistance", &ObstacleRandomizer::_randomDistance)
        .Field("_isWinter", &ObstacleRandomizer::_isWinter);
}

void ObstacleRandomizer::Awake() {
    const auto& choices = _isWinter ? _winterObjects : _objects;
    // Just the list in use is checked: a winter placeholder with an empty winter list throws even
    // if the ordinary list has props.
    if (choices.empty()) throw std::runtime_error("an obstacle randomiser has no props to choose from");
    Engine::Random& random = Engine::Random::Gameplay();
    const auto& chosen = choices[random.Range(0, int(choices.size()))];
    glm::vec3 offset(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    Engine::Object& self = GetObject();
    // Each axis is drawn on its own, so props fill a cube: with a distance of 3, a draw of -0.5
    // shifts that axis by -1.5.
    glm::vec3 position = self.Position() + offset * _randomDistance;
    Engine::Object& prop = Engine::Content::Instantiate(*chosen, self.Parent());
    prop.SetPosition(position);
    // The identity rotation (w first): the prop does not take over the placeholder's own.
    prop.SetRotation(glm::quat(1, 0, 0, 0));
    // Comes last, since the position and the parent are read from this object.
    Engine::Destroy(self);
}

void PickupInventoryItem::Describe(Engine::Schema<PickupInventoryItem>& type) {
    type.Field("_item", &PickupInventoryItem::_item).Field("_quantity", &PickupInventoryItem::_quantity);
}

}  // namespace Morvanthel
