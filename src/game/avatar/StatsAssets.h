#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "game/weapons/BulletData.h"

namespace Morvanthel {

/// A playable character's starting numbers; the stat block copies the ones a run uses.
struct CharacterData {
    static void Describe(Engine::Schema<CharacterData>& type);

    std::string _name;
    int _baseHp = 0;  ///< Kept for designers; a run's hit points start from the stat block's own base.
    float _baseSpeed = 0;
    int _baseDamage = 0;
    int _baseMagic = 0;
    float _baseMagnetPower = 3;
    float _baseXpGain = 1;
    float _baseShieldRespawn = 3;             ///< Seconds.
    float _baseKnockbackActivationRate = 10;  ///< Seconds between knockback pulses.
    float _baseBurnFieldActivationRate = 10;  ///< Seconds between burn fields.
};

/// A gun's starting numbers; the stat block copies them into its bases.
struct GunData {
    static void Describe(Engine::Schema<GunData>& type);

    int _baseDamage = 2;
    int _baseBullets = 0;  ///< Magazine size.
    int _baseHits = 1;     ///< Hits per projectile.
    float _reloadSpeed = 0;
    float _fireRate = 5;  ///< Seconds between shots.
    float _bulletSpeed = 5;
    float _bulletKillTime = 3;  ///< Seconds a projectile lives.
    float _baseSpread = 10;     ///< Degrees.
    float _baseKnockback = 0;
    int _baseProjectileNumber = 1;  ///< Gun mouths.
    float _baseProjectileSize = 0.2f;
    BulletData _bulletData;  ///< Kept for designers; a run builds its shots from the stat block.
};

/// A titled value with its description; kept as the value type of the stat block's unused list.
struct StatData {
    static void Describe(Engine::Schema<StatData>& type) {
        type.Field("_value", &StatData::_value)
            .Field("_title", &StatData::_title)
            .Field("_description", &StatData::_description);
    }

    float _value = 0;
    std::string _title;
    std::string _description;
};

}  // namespace Morvanthel
