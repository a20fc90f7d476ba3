#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorEnums.h"

namespace Morvanthel {

/// A ground area that changes the pace of whoever walks on it; its object is tagged "Biome".
class Biome : public Engine::Component {
public:
    static void Describe(Engine::Schema<Biome>& type) { type.Field("_type", &Biome::_type); }

    BiomeType GetBiomeType() const { return _type; }

private:
    BiomeType _type = BiomeType::Normal;
};

/// Knows which ground its enemy or the avatar stands on: entering a biome sets it, leaving
/// any biome sets Normal, so with overlapping areas the last change wins.
class BiomeDetector : public Engine::Component {
public:
    static constexpr const char* BiomeTag = "Biome";

    static void Describe(Engine::Schema<BiomeDetector>& type);

    void SetBiome(BiomeType biome) { CurrentBiome = biome; }

    BiomeType CurrentBiome = BiomeType::Normal;
    float SwampSpeed = 0.6f;
    float BrickSpeed = 1.2f;
    float MagicTileSpeed = 1;

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Morvanthel
