/*
 * Turns trigger contacts with biome areas into a pace factor and writes it straight into the
 * enemy, so `Enemy::FixedUpdate` reads a plain field. Each change of ground goes through
 * `SetBiome`; setting `_currentBiome` elsewhere would leave the enemy with an old factor.
 */
#include "game/actors/BiomeDetector.h"

#include "engine/physics/Collider2D.h"
#include "game/actors/Enemy.h"

namespace Morvanthel {

void BiomeDetector::Describe(Engine::Schema<BiomeDetector>& type) {
    type.Field("SwampSpeed", &BiomeDetector::_swampSpeed)
        .Field("BrickSpeed", &BiomeDetector::_brickSpeed)
        .Field("MagicTileSpeed", &BiomeDetector::_magicTileSpeed)
        .Operation("SetBiome", &BiomeDetector::SetBiome);
}

void BiomeDetector::SetBiome(BiomeType biome) {
    _currentBiome = biome;
    if (Enemy* enemy = _enemy.Get()) enemy->_biomeFactor = SpeedFactor();
}

float BiomeDetector::SpeedFactor() const {
    switch (_currentBiome) {
        case BiomeType::MagicTiles:
            return _magicTileSpeed;
        case BiomeType::Bricks:
            return _brickSpeed;
        case BiomeType::Swamp:
            return _swampSpeed;
        // Snow ends up here with Normal and does not alter the pace.
        default:
            return 1;
    }
}

void BiomeDetector::Inform(Enemy& enemy) {
    _enemy = Engine::Ref<Enemy>(enemy);
    // A biome may have been entered before the enemy was known, when `SetBiome` had nobody to
    // tell.
    enemy._biomeFactor = SpeedFactor();
}

void BiomeDetector::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Object& object = other.GetObject();
    if (object.Tag() != BiomeTag) return;
    if (auto* biome = object.GetComponent<Biome>()) SetBiome(biome->GetBiomeType());
}

void BiomeDetector::OnTriggerExit2D(Engine::Collider2D& other) {
    if (other.GetObject().Tag() == BiomeTag) SetBiome(BiomeType::Normal);
}

}  // namespace Morvanthel
