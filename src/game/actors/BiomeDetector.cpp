#include "game/actors/BiomeDetector.h"

#include "engine/physics/Collider2D.h"

namespace Morvanthel {

void BiomeDetector::Describe(Engine::Schema<BiomeDetector>& type) {
    type.Field("SwampSpeed", &BiomeDetector::SwampSpeed)
        .Field("BrickSpeed", &BiomeDetector::BrickSpeed)
        .Field("MagicTileSpeed", &BiomeDetector::MagicTileSpeed)
        .Operation("SetBiome", &BiomeDetector::SetBiome);
}

void BiomeDetector::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Object& object = other.GetObject();
    if (object.Tag() != BiomeTag) return;
    if (auto* biome = object.GetComponent<Biome>()) CurrentBiome = biome->GetBiomeType();
}

void BiomeDetector::OnTriggerExit2D(Engine::Collider2D& other) {
    if (other.GetObject().Tag() == BiomeTag) CurrentBiome = BiomeType::Normal;
}

}  // namespace Morvanthel
