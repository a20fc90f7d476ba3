#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/avatar/StatsAssets.h"
#include "game/avatar/StatsEnums.h"

namespace Morvanthel {

class SkillData;

/// Every number that describes the avatar during a run: bases copied from the character and gun,
/// multipliers and additions raised by skills, ailment chances, elemental damages, a few special
/// quantities and the special-skill flags. Readers use the derived properties, which clamp.
class Stats : public Engine::Component {
public:
    static void Describe(Engine::Schema<Stats>& type);

    /// Copies the character's and the gun's numbers into the bases; everything else stays.
    void SetStats(const CharacterData& character, const GunData& gun);

    /// A skill's special skill, then its multipliers, then its additions, each in list order.
    void AddSkill(const SkillData& skill);
    /// Raises the float target of a stat; stats without one are left alone.
    void AddStat(StatNames stat, float amount);
    /// Raises the whole-number target of a stat; stats without one are left alone. Speed,
    /// reload speed and fire rate take the number into their multipliers.
    void AddStat(StatNames stat, int amount);
    /// Sets the flag of a special skill the block keeps; the others are the avatar's business.
    void AddSpecialSkill(SpecialSkills skill);
    /// The damage of a kind: the shot damage for Normal, an element's own damage, else 0.
    int GetDamageType(DamageType type) const;

    /// Raised after a skill added hit points, so that the avatar heals one and shows it.
    Engine::Event<>& HpAdded() { return _hpAdded; }

    int Hp() const;
    int Damage() const;
    float MovementSpeed() const { return _baseMovementSpeed * _movementSpeedMultiplier; }
    float XpMultiplier() const { return _baseXpMultiplier * _xpMultiplier; }
    float ShieldRespawn() const { return _baseShieldRespawn * _shieldRespawnMultiplier; }
    float KnockbackActivationRate() const { return _baseKnockbackActivationRate * _knockbackActivationRate; }
    float BurnFieldActivationRate() const { return _baseBurnFieldActivationRate * _burnFieldActivationRate; }
    float ReloadSpeed() const { return _baseReloadSpeed * _reloadSpeedMultiplier; }
    float FireRate() const { return _baseFireRate * _fireRateMultiplier; }
    float ProjectileSpread() const {
        return _spreadMultiplier * float(_baseProjectileSpread + float(_projectileSpreadAddition));
    }
    float ProjectileSpeed() const { return _baseProjectileSpeed * _projectileSpeedMultiplier; }
    float ProjectileLifetime() const { return _baseProjectileLifetime * _projectileLifetimeMultiplier; }
    int ProjectileNumber() const;
    float ProjectileKnockback() const { return _baseProjectileKnockback * _projectileKnockbackMultiplier; }
    float ProjectileSize() const { return _baseProjectileSize * _projectileSizeMultiplier; }
    float MagnetPower() const { return _baseMagnetPower * _magnetMultiplier; }
    int ProjectilePiercing() const;
    int ProjectileCount() const;
    int Stamina() const;
    float RollSpeed() const { return _baseRollSpeed * _rollSpeedMultiplier; }
    float StaminaRegenSpeed() const { return _baseStaminaRegenSpeed * _staminaRegenSpeed; }
    float CriticalHitRate() const { return _baseCriticalHitRate + _criticalHitRate; }
    float CriticalHitIncrease() const { return _baseCriticalHitIncrease * _criticalHitIncreaseMultiplier; }
    float ProjectileHoming() const { return _baseProjectileHoming * _projectileHomingMultiplier; }

    float BurnActivationRate() const { return _burnActivationRate; }
    float DazeActivationRate() const { return _dazeActivationRate; }
    float FreezeActivationRate() const { return _freezeActivationRate; }
    float ZapActivationRate() const { return _zapActivationRate; }
    float BurnDuration() const { return _burnDuration; }
    float DazeDuration() const { return _dazeDuration; }
    float FreezeDuration() const { return _freezeDuration; }
    float ZapDuration() const { return _zapDuration; }
    float ExplosiveRate() const { return _explosiveRate; }
    int FireDamage() const { return _fireDamage; }
    int EarthDamage() const { return _earthDamage; }
    int WaterDamage() const { return _waterDamage; }
    int AirDamage() const { return _airDamage; }
    int AetherDamage() const { return _aetherDamage; }
    int ExplosiveRank() const { return _explosiveRank; }
    float DazeDamageIncrease() const { return _dazeDamageIncrease; }
    float ZapSlowdown() const { return _zapSlowdown; }
    int Zoom() const { return _zoom; }
    int EarthBall() const { return _earthBall; }
    int WaterBall() const { return _waterBall; }
    float Darkness() const { return _darkness; }
    float DamageDodge() const { return _damageDodge; }
    float Size() const { return _size; }

    /// The stat sheet of the pause screen: how each main number comes about.
    std::string GetStats() const;

private:
    std::optional<std::map<std::string, StatData>> StatList;  ///< Never filled or read.

    int _baseHp = 3;
    int _baseDamage = 0;
    float _baseReloadSpeed = 0;
    float _baseFireRate = 0;
    float _baseMovementSpeed = 0;
    float _baseProjectileSpeed = 0;
    float _baseProjectileLifetime = 0;
    float _baseMagnetPower = 0;
    float _baseProjectileSpread = 0;
    float _baseXpMultiplier = 0;
    float _baseShieldRespawn = 0;
    float _baseKnockbackActivationRate = 0;
    float _baseBurnFieldActivationRate = 0;
    float _baseProjectileHoming = 145;
    float _baseRollSpeed = 1.6f;
    float _baseCriticalHitRate = 0;
    float _baseCriticalHitIncrease = 1.2f;
    float _baseProjectileKnockback = 0;
    float _baseProjectileSize = 0;
    int _baseProjectileNumber = 0;
    int _baseProjectilePiercing = 0;
    int _baseProjectileCount = 0;
    int _baseStamina = 0;
    float _baseStaminaRegenSpeed = 0;

    float _damageMultiplier = 1;
    float _reloadSpeedMultiplier = 1;
    float _fireRateMultiplier = 1;
    float _movementSpeedMultiplier = 1;
    float _projectileSpeedMultiplier = 1;
    float _projectileLifetimeMultiplier = 1;
    float _magnetMultiplier = 1;
    float _spreadMultiplier = 1;
    float _xpMultiplier = 1;
    float _projectileKnockbackMultiplier = 1;
    float _shieldRespawnMultiplier = 1;
    float _projectileSizeMultiplier = 1;
    float _knockbackActivationRate = 1;
    float _burnFieldActivationRate = 1;
    float _projectileHomingMultiplier = 1;
    float _rollSpeedMultiplier = 1;
    float _criticalHitIncreaseMultiplier = 1;

    int _hpAddition = 0;
    int _damageAddition = 0;
    int _projectilePiercingAddition = 0;
    int _projectileCountAddition = 0;
    int _projectileBounceAddition = 0;  ///< Kept, read nowhere.
    int _projectileNumberAddition = 0;
    int _projectileSpreadAddition = 0;
    int _staminaAddition = 0;

    float _burnActivationRate = 0;  ///< Chance per hit of each ailment.
    float _dazeActivationRate = 0;
    float _freezeActivationRate = 0;
    float _zapActivationRate = 0;
    float _burnDuration = 3;  ///< Seconds each ailment lasts.
    float _dazeDuration = 3;
    float _freezeDuration = 3;
    float _zapDuration = 3;
    int _fireDamage = 30;
    int _earthDamage = 30;
    int _waterDamage = 30;
    int _airDamage = 30;
    int _aetherDamage = 30;
    float _dazeDamageIncrease = 2;
    float _zapSlowdown = 0.3f;
    float _staminaRegenSpeed = 0;
    float _criticalHitRate = 0;
    float _explosiveRate = 0;
    int _explosiveRank = 0;
    int _zoom = 23;  ///< The run camera's pixels per unit.
    float _darkness = 0.55f;
    float _damageDodge = 0;
    int _earthBall = 0;  ///< 1 the orbiting ball, 2 the upgraded one.
    int _waterBall = 0;
    float _size = 1;

    Engine::Event<> _hpAdded;

public:
    int ProjectileRipple = 0;
    float ProjectileBounce = 0;

    bool Shield = false;
    bool Totem = false;
    bool Fire = false;
    bool Earth = false;
    bool Water = false;
    bool Air = false;
    bool AirZap = false;
    bool SpikeRoll = false;
    bool FireRoll = false;
    bool WaterRoll = false;
    bool EarthRoll = false;
    bool AirRoll = false;
    bool Backshot = false;
    bool ReloadRoll = false;
    bool ExplodingRoll = false;
    bool ShieldFire = false;
    bool Dodge = false;
    bool HiddenSkills = false;
    bool InvertedControls = false;
    bool ToTheMoon = false;
    bool BlastResistance = false;
    bool ThunderBlast = false;
    bool FireBlast = false;
    bool WaterBlast = false;
    bool StoneWall = false;
};

}  // namespace Morvanthel
