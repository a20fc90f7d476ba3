#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorEnums.h"

namespace Morvanthel {

class Enemy;

/// A ground area that changes the pace of whoever walks on it; its object is tagged "Biome".
class Biome : public Engine::Component {
public:
    static void Describe(Engine::Schema<Biome>& type) { type.Field("_type", &Biome::_type); }

    BiomeType GetBiomeType() const { return _type; }

private:
    BiomeType _type = BiomeType::Normal;
};

/// Knows which ground its enemy or the avatar stands on: entering a biome sets it, leaving
/// any biome sets Normal, so with overlapping areas the last change wins. The enemy that reads
/// it is told of each change, so that its steps need not ask.
class BiomeDetector : public Engine::Component {
public:
    static constexpr const char* BiomeTag = "Biome";

    static void Describe(Engine::Schema<BiomeDetector>& type);

    BiomeType CurrentBiome() const { return _currentBiome; }
    void SetBiome(BiomeType biome);
    /// The pace factor of the current ground: its speed on Swamp, Bricks and MagicTiles, else 1.
    float SpeedFactor() const;
    /// The enemy told of each change from now on, given the current factor at once.
    void Inform(Enemy& enemy);

    float SwampSpeed() const { return _swampSpeed; }
    float BrickSpeed() const { return _brickSpeed; }
    float MagicTileSpeed() const { return _magicTileSpeed; }

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    BiomeType _currentBiome = BiomeType::Normal;
    float _swampSpeed = 0.6f;
    float _brickSpeed = 1.2f;
    float _magicTileSpeed = 1;
    Engine::Ref<Enemy> _enemy;
};

}  // namespace Morvanthel
