/*
 * Describes a level's data to the engine and puts a running level back to its start. A reset first
 * completes the lists of pickups, actor spawners and props, then walks them one after another. The
 * lists hold references, so an entry whose object has gone is skipped.
 */
#include "halvo/kit/Level.h"

#include "halvo/kit/HalvoActorData.h"
#include "halvo/kit/HalvoActorSpawner.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/ParallaxLayerData.h"
#include "halvo/kit/Pickup.h"

namespace Halvo {
namespace {

// The search fills plain pointers, which are then turned into references. Since assign replaces
// the old content, gathering twice leaves no duplicates.
template <class T>
void Gather(const Engine::Object& root, std::vector<Engine::Ref<T>>& into) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found);
    into.assign(found.begin(), found.end());
}

}  // namespace

void LevelData::Describe(Engine::Schema<LevelData>& type) {
    type.Field("_levelName", &LevelData::_levelName)
        .Field("_levelId", &LevelData::_levelId)
        .Field("_playerOverride", &LevelData::_playerOverride)
        .Field("_levelRef", &LevelData::_levelRef)
        .Field("_bgmRef", &LevelData::_bgmRef)
        .Field("_levelClearSfxRef", &LevelData::_levelClearSfxRef)
        .Field("_postProcessingProfileRef", &LevelData::_postProcessingProfileRef)
        .Field("_useParallax", &LevelData::_useParallax)
        .Field("_parallaxLayerDatas", &LevelData::_parallaxLayerDatas);
}

void Level::Describe(Engine::Schema<Level>& type) {
    type.Field("_pickups", &Level::_pickups)
        .Field("_actors", &Level::_actors)
        .Field("_levelObjects", &Level::_levelObjects)
        .Field("_playerSpawns", &Level::_playerSpawns)
        .Field("_killHeight", &Level::_killHeight)
        .Operation("GatherPickups", &Level::GatherPickups)
        .Operation("GatherActors", &Level::GatherActors)
        .Operation("GatherLevelObjects", &Level::GatherLevelObjects);
}

void Level::GatherMissing() {
    // The flag is set whatever the search finds, so a level without pickups is not searched again
    // at each reset. A list with even one entry counts as filled: if one of five pickups is
    // listed, only that one respawns.
    if (_gathered) return;
    _gathered = true;
    if (_pickups.empty()) GatherPickups();
    if (_actors.empty()) GatherActors();
    if (_levelObjects.empty()) GatherLevelObjects();
}

void Level::GatherPickups() { Gather(GetObject(), _pickups); }
void Level::GatherActors() { Gather(GetObject(), _actors); }
void Level::GatherLevelObjects() { Gather(GetObject(), _levelObjects); }

void Level::RespawnLevel(LevelLoader& loader) {
    GatherMissing();
    // Pickups removed since the level began stay removed.
    for (auto& pickup : _pickups)
        if (Pickup* alive = pickup.Get(); alive && !alive->GetObject().IsDestroyed()) alive->Respawn();
    // The loader is handed on because a spawner's Initialize takes it as its argument.
    for (auto& spawner : _actors)
        if (HalvoActorSpawner* alive = spawner.Get()) alive->Initialize(loader);
    for (auto& prop : _levelObjects)
        if (LevelObject* alive = prop.Get()) alive->Reset();
}

}  // namespace Halvo
