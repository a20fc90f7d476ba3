/*
 * Creates actors from a data asset and tracks them so they can be removed later. Initialize clears
 * earlier spawns and either spawns at once or arms a timer that Update runs down. Both ways lead
 * to DoSpawn, which starts an asynchronous load; the finished object is then initialized and added
 * to the list.
 */
#include "halvo/kit/HalvoActorSpawner.h"

#include <stdexcept>

#include "engine/data/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/addressables/AddressableLoader.h"
#include "foundation/debugtool/Log.h"
#include "halvo/kit/HalvoActor.h"
#include "halvo/kit/HalvoActorData.h"
#include "halvo/kit/LevelLoader.h"

namespace Halvo {

void HalvoActorSpawner::Describe(Engine::Schema<HalvoActorSpawner>& type) {
    type.Field("_actorData", &HalvoActorSpawner::_actorData)
        .Field("_onlyOneActor", &HalvoActorSpawner::_onlyOneActor)
        .Field("_repeat", &HalvoActorSpawner::_repeat)
        .Field("_spawnTimerMin", &HalvoActorSpawner::_spawnTimerMin)
        .Field("_spawnTimerMax", &HalvoActorSpawner::_spawnTimerMax)
        .Field("_spawnTimerStart", &HalvoActorSpawner::_spawnTimerStart);
}

void HalvoActorSpawner::Initialize(LevelLoader& loader) {
    _loader = loader;
    DeSpawnActor();
    _spawnedActor.clear();
    _initialized = true;
    _timer = float(_spawnTimerStart);
    if (!_repeat) DoSpawn();
}

void HalvoActorSpawner::Update() {
    // Pausing stops only this countdown; a direct DoSpawn, or the one made by Initialize, still
    // goes ahead.
    if (!_repeat || !_initialized || _pause) return;
    // Zero does not fire yet: with a start of 0 the first update takes the timer below zero and
    // the next one spawns.
    if (_timer < 0)
        DoSpawn();
    else
        _timer -= Engine::Time::DeltaTime();
}

void HalvoActorSpawner::DoSpawn() {
    if (_onlyOneActor) DeSpawnActor();
    PruneActorList();
    // Rearmed before the load begins; otherwise Update would find the timer still below zero and
    // start another spawn on every frame of the wait.
    _timer = float(Engine::Random::Gameplay().Range(_spawnTimerMin, _spawnTimerMax));
    Run(SpawnActor());
}

Engine::Task<void> HalvoActorSpawner::SpawnActor() {
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Actor, "Spawning actor",
                                 Engine::Ref<Engine::Entity>(this));
    if (!_actorData) throw std::runtime_error("an actor spawner has no actor data");
    // This local copy keeps the data alive across the wait, even if _actorData is replaced
    // meanwhile.
    std::shared_ptr<HalvoActorData> data = _actorData;
    Engine::Ref<Engine::Object> made = co_await Addressable::AddressableLoader::LoadSceneObject(
        data->_actorRef, GetObjectRef(), true, nullptr);
    Engine::Object* object = made.Get();
    if (!object) throw std::runtime_error("the actor " + data->_actorRef.Key() + " could not be made");
    object->SetLocalPosition(glm::vec3(0));
    HalvoActor* actor = object->GetComponent<HalvoActor>();
    // Looked up after the load, since the loader may have gone during it; the object is then
    // tracked but not initialized.
    LevelLoader* loader = _loader.Get();
    if (actor && loader) actor->Initialize(*loader, data);
    _spawnedActor.push_back(made);
}

void HalvoActorSpawner::DeSpawnActor() {
    for (auto& actor : _spawnedActor)
        if (Engine::Object* alive = actor.Get()) Engine::Destroy(*alive);
    PruneActorList();
}

void HalvoActorSpawner::PruneActorList() {
    std::erase_if(_spawnedActor, [](const Engine::Ref<Engine::Object>& actor) {
        Engine::Object* alive = actor.Get();
        // Both tests matter: a reference may no longer resolve, or may still reach an object
        // already marked destroyed.
        return !alive || alive->IsDestroyed();
    });
}

}  // namespace Halvo
