/*
 * Writes the stat block out as readable text and registers the fields of the stat block, the
 * character and the gun with their schemas. GetStats asks the block's own getters for each final
 * value and prints it beside the stored numbers it comes from, changing nothing. The Describe
 * functions only tie a text name to a member pointer; they see no instance and so read and write
 * no values. StatName turns a stat's number into text through the table that sits beside the enum.
 */
#include <fmt/format.h>

#include "engine/data/Numbers.h"
#include "game/avatar/Stats.h"

namespace Morvanthel {
namespace {

// The two overloads let one line mix whole and fractional stats, as the argument's type picks the
// formatting. A double would match both equally well and fail to compile, so new getters used in
// the sheet should return float or int.
std::string Number(float value) { return Engine::FormatShortest(value); }
std::string Number(int value) { return fmt::format("{}", value); }

}  // namespace

// The number left of each equals sign comes from a getter, while the right side is only text
// around the stored operands. Changing a getter's formula therefore means changing its line here
// too, or the sheet will explain the result wrongly. If Hp() gives 15 with a base of 10 and an
// addition of 5, the first line reads "Hp: 15 = 10 + 5".
std::string Stats::GetStats() const {
    std::string sheet;
    // Each value goes through Number first, so the placeholders receive finished strings and
    // number format specifiers such as {0:.2f} would not work on them. The format arrives as a
    // parameter and cannot be checked at compile time, hence fmt::runtime; a placeholder without a
    // matching value throws fmt::format_error when the sheet is built.
    auto line = [&sheet](const char* format, auto... values) {
        sheet += fmt::format(fmt::runtime(format), Number(values)...);
    };
    line("Hp: {0} = {1} + {2}\n", Hp(), _baseHp, _hpAddition);
    // The text carries no brackets, so the order in which the addition and the multiplier apply
    // has to be read from Damage() itself.
    line("Damage: {0} = {1} + {2} x {3}\n", Damage(), _baseDamage, _damageAddition, _damageMultiplier);
    line("Movement Speed: {0} = {1} x {2}\n", MovementSpeed(), _baseMovementSpeed, _movementSpeedMultiplier);
    line("Xp Gain: {0} = {1} x {2}%\n", XpMultiplier(), _baseXpMultiplier, _xpMultiplier);
    line("Shield Respawn: {0} = {1} x {2}\n", ShieldRespawn(), _baseShieldRespawn, _shieldRespawnMultiplier);
    // The factor here is _knockbackActivationRate, whose name differs from the getter's only by
    // the underscore and capital; the burn field line below follows the same pattern.
    line("Knockback Activation: {0} = {1} x {2}\n", KnockbackActivationRate(), _baseKnockbackActivationRate,
         _knockbackActivationRate);
    line("Burnfield Activation: {0} = {1} x {2}\n", BurnFieldActivationRate(), _baseBurnFieldActivationRate,
         _burnFieldActivationRate);
    // Headings have no values to fill in and are appended directly; the two leading spaces in the
    // lines after them show what belongs to the group.
    sheet += "Gun\n";
    line("  ReloadSpeed: {0}s = {1} x {2}\n", ReloadSpeed(), _baseReloadSpeed, _reloadSpeedMultiplier);
    line("  FireRate: {0}s = {1} x {2}\n", FireRate(), _baseFireRate, _fireRateMultiplier);
    // Mind the similar names: ProjectileCount is the magazine, while ProjectileNumber is what the
    // projectile group further down prints as its count.
    line("  Magazine: {0} = {1} + {2}\n", ProjectileCount(), _baseProjectileCount, _projectileCountAddition);
    line("  Spread: {0} = {1} + {2} x {3}\n", ProjectileSpread(), _baseProjectileSpread,
         _projectileSpreadAddition, _spreadMultiplier);
    sheet += "Projectiles: \n";
    line("  Speed: {0} = {1} x {2}\n", ProjectileSpeed(), _baseProjectileSpeed, _projectileSpeedMultiplier);
    line("  Lifetime: {0}s = {1} x {2}\n", ProjectileLifetime(), _baseProjectileLifetime,
         _projectileLifetimeMultiplier);
    line("  Count: {0} = {1} + {2}\n", ProjectileNumber(), _baseProjectileNumber, _projectileNumberAddition);
    line("  Knockback: {0} = {1} x {2}\n", ProjectileKnockback(), _baseProjectileKnockback,
         _projectileKnockbackMultiplier);
    line("  Size: {0} = {1} x {2}\n", ProjectileSize(), _baseProjectileSize, _projectileSizeMultiplier);
    sheet += "Ailments\n";
    // The ailment chances have no base and no getter in this sheet; the stored field is the whole
    // value and is printed without scaling, so 0.25 appears as 0.25 and not as 25%.
    line("  Burn Chance: {0}\n", _burnActivationRate);
    line("  Daze Chance: {0}\n", _dazeActivationRate);
    line("  Freeze Chance: {0}\n", _freezeActivationRate);
    line("  Zap Chance: {0}\n", _zapActivationRate);
    return sheet;
}

// Being a member, this function may name private fields, which a free function could not. Each
// call to Field returns something the next call can be chained on, so the whole list is one
// expression.
void Stats::Describe(Engine::Schema<Stats>& type) {
    using S = Stats;
    // The compiler checks the member pointer but not the text beside it. Renaming a member leaves
    // the old text in place, and a field added to the class stays unknown to the schema until it
    // gets an entry.
    type.Field("StatList", &S::StatList)
        .Field("_baseHp", &S::_baseHp)
        .Field("_baseDamage", &S::_baseDamage)
        .Field("_baseReloadSpeed", &S::_baseReloadSpeed)
        .Field("_baseFireRate", &S::_baseFireRate)
        .Field("_baseMovementSpeed", &S::_baseMovementSpeed)
        .Field("_baseProjectileSpeed", &S::_baseProjectileSpeed)
        .Field("_baseProjectileLifetime", &S::_baseProjectileLifetime)
        .Field("_baseMagnetPower", &S::_baseMagnetPower)
        .Field("_baseProjectileSpread", &S::_baseProjectileSpread)
        .Field("_baseXpMultiplier", &S::_baseXpMultiplier)
        .Field("_baseShieldRespawn", &S::_baseShieldRespawn)
        .Field("_baseKnockbackActivationRate", &S::_baseKnockbackActivationRate)
        .Field("_baseBurnFieldActivationRate", &S::_baseBurnFieldActivationRate)
        .Field("_baseProjectileHoming", &S::_baseProjectileHoming)
        .Field("_baseRollSpeed", &S::_baseRollSpeed)
        .Field("_baseCriticalHitRate", &S::_baseCriticalHitRate)
        .Field("_baseCriticalHitIncrease", &S::_baseCriticalHitIncrease)
        .Field("_baseProjectileKnockback", &S::_baseProjectileKnockback)
        .Field("_baseProjectileSize", &S::_baseProjectileSize)
        .Field("_baseProjectileNumber", &S::_baseProjectileNumber)
        .Field("_baseProjectilePiercing", &S::_baseProjectilePiercing)
        .Field("_baseProjectileCount", &S::_baseProjectileCount)
        .Field("_baseStamina", &S::_baseStamina)
        .Field("_baseStaminaRegenSpeed", &S::_baseStaminaRegenSpeed)
        .Field("_damageMultiplier", &S::_damageMultiplier)
        .Field("_reloadSpeedMultiplier", &S::_reloadSpeedMultiplier)
        .Field("_fireRateMultiplier", &S::_fireRateMultiplier)
        .Field("_movementSpeedMultiplier", &S::_movementSpeedMultiplier)
        .Field("_projectileSpeedMultiplier", &S::_projectileSpeedMultiplier)
        .Field("_projectileLifetimeMultiplier", &S::_projectileLifetimeMultiplier)
        .Field("_magnetMultiplier", &S::_magnetMultiplier)
        .Field("_spreadMultiplier", &S::_spreadMultiplier)
        .Field("_xpMultiplier", &S::_xpMultiplier)
        .Field("_projectileKnockbackMultiplier", &S::_projectileKnockbackMultiplier)
        .Field("_shieldRespawnMultiplier", &S::_shieldRespawnMultiplier)
        .Field("_projectileSizeMultiplier", &S::_projectileSizeMultiplier)
        .Field("_knockbackActivationRate", &S::_knockbackActivationRate)
        .Field("_burnFieldActivationRate", &S::_burnFieldActivationRate)
        .Field("_projectileHomingMultiplier", &S::_projectileHomingMultiplier)
        .Field("_rollSpeedMultiplier", &S::_rollSpeedMultiplier)
        .Field("_criticalHitIncreaseMultiplier", &S::_criticalHitIncreaseMultiplier)
        .Field("_hpAddition", &S::_hpAddition)
        .Field("_damageAddition", &S::_damageAddition)
        .Field("_projectilePiercingAddition", &S::_projectilePiercingAddition)
        .Field("_projectileCountAddition", &S::_projectileCountAddition)
        .Field("_projectileBounceAddition", &S::_projectileBounceAddition)
        .Field("_projectileNumberAddition", &S::_projectileNumberAddition)
        .Field("_projectileSpreadAddition", &S::_projectileSpreadAddition)
        .Field("_staminaAddition", &S::_staminaAddition)
        .Field("_burnActivationRate", &S::_burnActivationRate)
        .Field("_dazeActivationRate", &S::_dazeActivationRate)
        .Field("_freezeActivationRate", &S::_freezeActivationRate)
        .Field("_zapActivationRate", &S::_zapActivationRate)
        .Field("_burnDuration", &S::_burnDuration)
        .Field("_dazeDuration", &S::_dazeDuration)
        .Field("_freezeDuration", &S::_freezeDuration)
        .Field("_zapDuration", &S::_zapDuration)
        .Field("_fireDamage", &S::_fireDamage)
        .Field("_earthDamage", &S::_earthDamage)
        .Field("_waterDamage", &S::_waterDamage)
        .Field("_airDamage", &S::_airDamage)
        .Field("_aetherDamage", &S::_aetherDamage)
        .Field("_dazeDamageIncrease", &S::_dazeDamageIncrease)
        .Field("_zapSlowdown", &S::_zapSlowdown)
        .Field("_staminaRegenSpeed", &S::_staminaRegenSpeed)
        .Field("_criticalHitRate", &S::_criticalHitRate)
        .Field("_explosiveRate", &S::_explosiveRate)
        .Field("_explosiveRank", &S::_explosiveRank)
        .Field("_zoom", &S::_zoom)
        .Field("_darkness", &S::_darkness)
        .Field("_damageDodge", &S::_damageDodge)
        .Field("_earthBall", &S::_earthBall)
        .Field("_waterBall", &S::_waterBall)
        .Field("_size", &S::_size)
        .Field("ProjectileRipple", &S::ProjectileRipple)
        .Field("ProjectileBounce", &S::ProjectileBounce);
    // All the ability switches are bool, so their member pointers share one type and fit into a
    // plain array. The numeric fields above are of several types and could not be listed this way.
    // A new switch needs only a row here, and a member of another type is rejected by the
    // compiler.
    const std::pair<const char*, bool S::*> flags[] = {
        {"Shield", &S::Shield},
        {"Totem", &S::Totem},
        {"Fire", &S::Fire},
        {"Earth", &S::Earth},
        {"Water", &S::Water},
        {"Air", &S::Air},
        {"AirZap", &S::AirZap},
        {"SpikeRoll", &S::SpikeRoll},
        {"FireRoll", &S::FireRoll},
        {"WaterRoll", &S::WaterRoll},
        {"EarthRoll", &S::EarthRoll},
        {"AirRoll", &S::AirRoll},
        {"Backshot", &S::Backshot},
        {"ReloadRoll", &S::ReloadRoll},
        {"ExplodingRoll", &S::ExplodingRoll},
        {"ShieldFire", &S::ShieldFire},
        {"Dodge", &S::Dodge},
        {"HiddenSkills", &S::HiddenSkills},
        {"InvertedControls", &S::InvertedControls},
        {"ToTheMoon", &S::ToTheMoon},
        {"BlastResistance", &S::BlastResistance},
        {"ThunderBlast", &S::ThunderBlast},
        {"FireBlast", &S::FireBlast},
        {"WaterBlast", &S::WaterBlast},
        {"StoneWall", &S::StoneWall},
    };
    // The switches are registered after the numeric fields, in the order of the table.
    for (auto& [name, flag] : flags) type.Field(name, flag);
}

// Registers all ten members. Where nothing assigns a member, the default from the struct stands,
// for example 3 for _baseMagnetPower.
void CharacterData::Describe(Engine::Schema<CharacterData>& type) {
    using C = CharacterData;
    type.Field("_name", &C::_name)
        .Field("_baseHp", &C::_baseHp)
        .Field("_baseSpeed", &C::_baseSpeed)
        .Field("_baseDamage", &C::_baseDamage)
        .Field("_baseMagic", &C::_baseMagic)
        .Field("_baseMagnetPower", &C::_baseMagnetPower)
        .Field("_baseXpGain", &C::_baseXpGain)
        .Field("_baseShieldRespawn", &C::_baseShieldRespawn)
        .Field("_baseKnockbackActivationRate", &C::_baseKnockbackActivationRate)
        .Field("_baseBurnFieldActivationRate", &C::_baseBurnFieldActivationRate);
}

// Registers all twelve members. The last, _bulletData, is a struct of its own and not a plain
// number, so the schema has to be able to handle BulletData as a field type.
void GunData::Describe(Engine::Schema<GunData>& type) {
    using G = GunData;
    type.Field("_baseDamage", &G::_baseDamage)
        .Field("_baseBullets", &G::_baseBullets)
        .Field("_baseHits", &G::_baseHits)
        .Field("_reloadSpeed", &G::_reloadSpeed)
        .Field("_fireRate", &G::_fireRate)
        .Field("_bulletSpeed", &G::_bulletSpeed)
        .Field("_bulletKillTime", &G::_bulletKillTime)
        .Field("_baseSpread", &G::_baseSpread)
        .Field("_baseKnockback", &G::_baseKnockback)
        .Field("_baseProjectileNumber", &G::_baseProjectileNumber)
        .Field("_baseProjectileSize", &G::_baseProjectileSize)
        .Field("_bulletData", &G::_bulletData);
}

// Walks the table and compares numbers, so the order of its rows does not matter: 6 stops at
// "ProjectileDamage". The name is copied into a string that the caller owns.
std::string StatName(StatNames stat) {
    for (auto& [name, value] : Engine::EnumNames<StatNames>::Names())
        if (value == int(stat)) return std::string(name);
    // An enum with a fixed underlying type can hold any int, so a number read from data may have
    // no row; 40 comes back as "40" and not as an empty text.
    return fmt::format("{}", int(stat));
}

}  // namespace Morvanthel
