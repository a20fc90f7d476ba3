/*
 * Creates objects from item templates, pushes them into the level and decides when that happens.
 * The spawners differ in what sets off a throw and in how the template is chosen, but a throw ends
 * in the SpawnItem overload that takes a template. That overload instantiates, parents, places and
 * pushes. The timed kinds count down in Update by frame time and reach it through the overload
 * without arguments.
 */
#include "halvo/kit/ItemSpawner.h"

#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Time.h"
#include "halvo/kit/Level.h"

namespace Halvo {

void ItemSpawner::Describe(Engine::Schema<ItemSpawner>& type) {
    type.Field("_item", &ItemSpawner::_item)
        .Field("_direction", &ItemSpawner::_direction)
        .Field("_offset", &ItemSpawner::_offset)
        .Field("_force", &ItemSpawner::_force)
        .Operation("SpawnItem", static_cast<void (ItemSpawner::*)()>(&ItemSpawner::SpawnItem));
}

void ItemSpawner::SpawnItem() { SpawnItem(_item); }

void ItemSpawner::SpawnItem(const std::shared_ptr<Engine::Template>& item) {
    if (!item) {
        Engine::Log::Error("An item spawner has no item to throw", this);
        return;
    }
    glm::vec3 at = GetObject().Position() + glm::vec3(_offset, 0);
    // Thrown items go with the level, so that leaving it leaves none behind.
    Level* level = GetObject().GetComponentInParent<Level>();
    Engine::Object& spawned = Engine::Content::Instantiate(*item, nullptr);
    if (level) spawned.SetParent(&level->GetObject());
    spawned.SetPosition(at);
    Engine::Rigidbody2D* body = spawned.GetComponent<Engine::Rigidbody2D>();
    // The object already exists and has its place here, so an item without a body stays in the
    // level unpushed.
    if (!body) {
        Engine::Log::Error("A thrown item has no 2D rigid body: " + spawned.Name(), this);
        return;
    }
    // The direction is not normalised, so its length scales the push: force 10 gives (0, 10) for
    // direction (0, 1), but (0, 20) for (0, 2).
    body->AddForce(_force * _direction, Engine::ForceMode2D::Impulse);
}

void RandomizedItemSpawner::Describe(Engine::Schema<RandomizedItemSpawner>& type) {
    type.Base<ItemSpawner>()
        .Field("_spawnableItems", &RandomizedItemSpawner::_spawnableItems)
        .Field("_spawnChance", &RandomizedItemSpawner::_spawnChance);
}

void RandomizedItemSpawner::SpawnItem() {
    // With a chance of 0.3, a draw of 0.2 throws nothing and a draw of 0.5 goes on.
    if (Engine::Random::Gameplay().Value() < _spawnChance) return;
    if (_spawnableItems.empty()) return;
    // The pick replaces _item, so Item() afterwards returns what was thrown last.
    _item = _spawnableItems[Engine::Random::Gameplay().Range(0, int(_spawnableItems.size()))];
    ItemSpawner::SpawnItem(_item);
}

void TimedItemSpawner::Describe(Engine::Schema<TimedItemSpawner>& type) {
    type.Base<ItemSpawner>().Field("_timerStart", &TimedItemSpawner::_timerStart);
}

void TimedItemSpawner::Update() {
    // _timer begins at 0, so the first throw does not wait for _timerStart; that value only spaces
    // the later ones.
    if (_timer >= 0) {
        _timer -= Engine::Time::DeltaTime();
        return;
    }
    SpawnItem();
    _timer = _timerStart;
}

void RegenerativeItemSpawner::Describe(Engine::Schema<RegenerativeItemSpawner>& type) {
    type.Base<ItemSpawner>()
        .Field("_timerStart", &RegenerativeItemSpawner::_timerStart)
        .Field("_timerLength", &RegenerativeItemSpawner::_timerLength)
        .Field("_itemReadyEvent", &RegenerativeItemSpawner::_itemReadyEvent)
        .Field("_itemNotReadyEvent", &RegenerativeItemSpawner::_itemNotReadyEvent)
        .Operation("GetItem", &RegenerativeItemSpawner::GetItem);
}

void RegenerativeItemSpawner::Update() {
    if (_itemReady) return;
    // The first charge lasts _timerStart, set in Awake; the later ones last _timerLength, set in
    // GetItem.
    if (_timer >= 0) {
        _timer -= Engine::Time::DeltaTime();
        return;
    }
    _itemReadyEvent.Raise();
    _itemReady = true;
}

void RegenerativeItemSpawner::GetItem() {
    if (!_itemReady) return;
    _itemReady = false;
    SpawnItem();
    _timer = _timerLength;
    // Raised last, so listeners find the item gone and the recharge already set.
    _itemNotReadyEvent.Raise();
}

}  // namespace Halvo
