#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "foundation/addressables/AssetReference.h"

namespace Halvo {

class HalvoActorData;
class HalvoActorSpawner;
class LevelLoader;
class ParallaxLayerData;
class Pickup;

/// A prop that a level puts back as it was when the level resets.
class LevelObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<LevelObject>&) {}
    virtual void Reset() {}
};

/// One level of a cartridge game: what it is made of, its music and its background.
class LevelData {
public:
    static void Describe(Engine::Schema<LevelData>& type);

    std::string _levelName;
    std::string _levelId;
    std::shared_ptr<HalvoActorData> _playerOverride;  ///< Optional: this level's own player.
    Addressable::AssetReference _levelRef;            ///< Its root carries a Level.
    Addressable::AssetReference _bgmRef;
    Addressable::AssetReference _levelClearSfxRef;
    Addressable::AssetReference _postProcessingProfileRef;  ///< Optional.
    bool _useParallax = false;
    std::vector<std::shared_ptr<ParallaxLayerData>> _parallaxLayerDatas;
};

/// The root of a level's template: its pickups, actor spawners, resettable props, player starts
/// and the height below which actors die. A list left empty is gathered from the level's
/// active objects at the first reset.
class Level : public Engine::Component {
public:
    static void Describe(Engine::Schema<Level>& type);

    void GatherPickups();
    void GatherActors();
    void GatherLevelObjects();
    /// Puts the pickups back, spawns the actors afresh and resets the props, in that order.
    void RespawnLevel(LevelLoader& loader);

    const std::vector<Engine::Ref<Engine::Object>>& PlayerSpawns() const { return _playerSpawns; }
    int KillHeight() const { return _killHeight; }
    const std::vector<Engine::Ref<Pickup>>& Pickups() const { return _pickups; }
    const std::vector<Engine::Ref<HalvoActorSpawner>>& Actors() const { return _actors; }

private:
    /// Fills the lists that the designer left empty, once.
    void GatherMissing();

    std::vector<Engine::Ref<Pickup>> _pickups;
    std::vector<Engine::Ref<HalvoActorSpawner>> _actors;
    std::vector<Engine::Ref<LevelObject>> _levelObjects;
    std::vector<Engine::Ref<Engine::Object>> _playerSpawns;
    int _killHeight = 0;
    bool _gathered = false;
};

}  // namespace Halvo
