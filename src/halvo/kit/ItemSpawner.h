#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Halvo {

/// Throws item objects into the level: each comes out at an offset from the spawner and gets a
/// push in a direction. Every item template carries a 2D rigid body.
class ItemSpawner : public Engine::Component {
public:
    static void Describe(Engine::Schema<ItemSpawner>& type);

    /// Throws the spawner's own item.
    virtual void SpawnItem();
    /// Throws an instance of a template; it belongs to the level the spawner stands in.
    virtual void SpawnItem(const std::shared_ptr<Engine::Template>& item);

    const std::shared_ptr<Engine::Template>& Item() const { return _item; }

protected:
    std::shared_ptr<Engine::Template> _item;

private:
    glm::vec2 _direction{0, 1};
    glm::vec2 _offset{0, 1};
    float _force = 10;
};

/// Throws one item picked at random from a list, but only when the draw reaches the chance:
/// a higher chance spawns less often.
class RandomizedItemSpawner : public ItemSpawner {
public:
    static void Describe(Engine::Schema<RandomizedItemSpawner>& type);
    void SpawnItem() override;
    using ItemSpawner::SpawnItem;

private:
    std::vector<std::shared_ptr<Engine::Template>> _spawnableItems;
    float _spawnChance = 0;
};

/// Throws its item every so many seconds by itself.
class TimedItemSpawner : public ItemSpawner {
public:
    static constexpr float DefaultInterval = 10;
    static void Describe(Engine::Schema<TimedItemSpawner>& type);

protected:
    void Update() override;

private:
    float _timerStart = DefaultInterval;
    float _timer = 0;
};

/// Recharges, then holds one item until asked for it.
class RegenerativeItemSpawner : public ItemSpawner {
public:
    static constexpr float DefaultRecharge = 10;
    static void Describe(Engine::Schema<RegenerativeItemSpawner>& type);

    /// Throws the item when ready and starts recharging.
    void GetItem();
    bool ItemReady() const { return _itemReady; }

protected:
    void Awake() override { _timer = _timerStart; }
    void Update() override;

private:
    float _timerStart = DefaultRecharge;
    float _timerLength = DefaultRecharge;
    Engine::Event<> _itemReadyEvent;
    Engine::Event<> _itemNotReadyEvent;
    bool _itemReady = false;
    float _timer = 0;
};

}  // namespace Halvo
