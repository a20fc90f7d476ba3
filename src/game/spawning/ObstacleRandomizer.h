#pragma once
#include <memory>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/inventory/InventoryItem.h"

namespace Morvanthel {

/// A placeholder that, as its scene wakes, puts one prop picked at random (from the winter set
/// on snowy ground) near itself and removes itself.
class ObstacleRandomizer : public Engine::Component {
public:
    static void Describe(Engine::Schema<ObstacleRandomizer>& type);

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<Engine::Template>> _objects;
    std::vector<std::shared_ptr<Engine::Template>> _winterObjects;
    float _randomDistance = 1;  ///< Largest offset on each axis.
    bool _isWinter = false;
};

/// The item a field pickup carries; the avatar adds it to the run's field rewards on taking it.
class PickupInventoryItem : public Engine::Component {
public:
    static void Describe(Engine::Schema<PickupInventoryItem>& type);

    const std::shared_ptr<Halvo::Inventory::InventoryItem>& Item() const { return _item; }
    int Quantity() const { return _quantity; }

private:
    std::shared_ptr<Halvo::Inventory::InventoryItem> _item;
    int _quantity = 0;
};

}  // namespace Morvanthel
