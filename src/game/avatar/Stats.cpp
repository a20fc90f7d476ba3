/*
 * Keeps the avatar's numbers in two layers and combines them only when they are read. SetStats
 * fills the base layer from a character and a gun, while AddSkill feeds the skill layer through
 * AddSpecialSkill and the two AddStat overloads. The getters then merge both layers, so a skill
 * counts from the next read and no cached result has to be refreshed. Limits apply to the merged
 * result and not to the stored sums. Hit points are the one stat whose change is also announced,
 * through an event.
 */
#include "game/avatar/Stats.h"

#include <algorithm>

#include "engine/data/Numbers.h"
#include "game/skills/SkillData.h"

namespace Morvanthel {
namespace {

// Inclusive limits for the merged values. Each lower limit is 1, so penalties or bases that are
// still zero cannot bring these getters down to zero or below.
constexpr int MinHp = 1, MaxHp = 10;
constexpr int MinDamage = 1, MaxDamage = 10000;
constexpr int MinProjectileNumber = 1, MaxProjectileNumber = 1000;
constexpr int MinPiercing = 1, MaxPiercing = 99;
constexpr int MinMagazine = 1, MaxMagazine = 1000;
constexpr int MinStamina = 1, MaxStamina = 10000;

}  // namespace

// Overwrites bases only, so calling it again with another gun keeps the skills gathered so far.
// Until the first call most bases are zero, and getters that multiply them, such as FireRate(),
// return zero whatever the skills add. Hit points, stamina, roll speed, homing and critical hits
// are not taken from either asset and keep the bases set in the class.
void Stats::SetStats(const CharacterData& character, const GunData& gun) {
    // Damage is the only base built from both assets: a character with 5 and a gun with 10 give
    // 15, which the damage multiplier later scales as a whole.
    _baseDamage = character._baseDamage + gun._baseDamage;
    _baseReloadSpeed = gun._reloadSpeed;
    _baseFireRate = gun._fireRate;
    _baseMovementSpeed = character._baseSpeed;
    _baseProjectileSpeed = gun._bulletSpeed;
    _baseProjectileLifetime = gun._bulletKillTime;
    _baseMagnetPower = character._baseMagnetPower;
    _baseProjectileSpread = gun._baseSpread;
    _baseXpMultiplier = character._baseXpGain;
    _baseShieldRespawn = character._baseShieldRespawn;
    _baseKnockbackActivationRate = character._baseKnockbackActivationRate;
    _baseBurnFieldActivationRate = character._baseBurnFieldActivationRate;
    _baseProjectileKnockback = gun._baseKnockback;
    _baseProjectileSize = gun._baseProjectileSize;
    _baseProjectileNumber = gun._baseProjectileNumber;
    _baseProjectilePiercing = gun._baseHits;
    _baseProjectileCount = gun._baseBullets;
}

// The sum itself stays unclamped. With the base of 3, additions of 9 make 12 and read as 10; a
// later addition of -3 makes 9 and reads as 9, not 7.
int Stats::Hp() const { return std::clamp(_baseHp + _hpAddition, MinHp, MaxHp); }

// Additions join the base before the multiplier, so they are scaled too. Base 8, addition 2 and
// multiplier 1.25 give 12.5, which rounds to the even 12; 13.5 would become 14. Rounding comes
// before the clamp, so a result that rounds to 0 still deals 1.
int Stats::Damage() const {
    int raw = Engine::RoundHalfEven(double(_damageMultiplier) * double(_baseDamage + _damageAddition));
    return std::clamp(raw, MinDamage, MaxDamage);
}

int Stats::ProjectileNumber() const {
    return std::clamp(_baseProjectileNumber + _projectileNumberAddition, MinProjectileNumber,
                      MaxProjectileNumber);
}

int Stats::ProjectilePiercing() const {
    return std::clamp(_baseProjectilePiercing + _projectilePiercingAddition, MinPiercing, MaxPiercing);
}

int Stats::ProjectileCount() const {
    return std::clamp(_baseProjectileCount + _projectileCountAddition, MinMagazine, MaxMagazine);
}

// The base is 0 and SetStats leaves it alone, so the additions decide the value: none reads as 1,
// and 50 reads as 50.
int Stats::Stamina() const { return std::clamp(_baseStamina + _staminaAddition, MinStamina, MaxStamina); }

// Only Normal goes through the multiplier, rounding and clamp of Damage(). Elemental values are
// returned as stored, so a damage multiplier does not change them.
int Stats::GetDamageType(DamageType type) const {
    switch (type) {
        case DamageType::Normal:
            return Damage();
        case DamageType::Fire:
            return _fireDamage;
        case DamageType::Earth:
            return _earthDamage;
        case DamageType::Water:
            return _waterDamage;
        case DamageType::Air:
            return _airDamage;
        case DamageType::Aether:
            return _aetherDamage;
        default:
            return 0;
    }
}

void Stats::AddSkill(const SkillData& skill) {
    AddSpecialSkill(skill.SpecialSkill());
    // The list may be absent, hence the test before the loop. The type of the entry's number
    // selects the AddStat overload, and the two overloads reach different fields for the same
    // stat.
    if (auto& list = skill.Multipliers())
        for (auto& entry : *list) AddStat(entry.stat, entry.multiplier);
    // Additions come last because one for Hp raises the event in the middle of this loop. Its
    // listeners already see the skill's flag and multipliers, but not the additions that follow in
    // the list.
    if (auto& list = skill.Additions())
        for (auto& entry : *list) AddStat(entry.stat, entry.addition);
}

// Multipliers grow by adding, not by compounding: two skills of 0.2 take a factor from 1 to 1.4,
// not 1.44. A negative amount lowers it, and nothing here stops it from passing below zero.
void Stats::AddStat(StatNames stat, float amount) {
    float* target = nullptr;
    switch (stat) {
        case StatNames::Speed:
            target = &_movementSpeedMultiplier;
            break;
        case StatNames::ReloadSpeed:
            target = &_reloadSpeedMultiplier;
            break;
        case StatNames::FireRate:
            target = &_fireRateMultiplier;
            break;
        case StatNames::ProjectileDamage:
            target = &_damageMultiplier;
            break;
        case StatNames::ProjectileSpread:
            target = &_spreadMultiplier;
            break;
        case StatNames::ProjectileBounce:
            target = &ProjectileBounce;
            break;
        case StatNames::MagnetPower:
            target = &_magnetMultiplier;
            break;
        case StatNames::XpGain:
            target = &_xpMultiplier;
            break;
        case StatNames::ProjectileKnockBack:
            target = &_projectileKnockbackMultiplier;
            break;
        case StatNames::ProjectileSize:
            target = &_projectileSizeMultiplier;
            break;
        // The four ailment rates start at 0 and have no base to scale, so the amount is added to
        // the chance directly: 0.1 twice gives 0.2.
        case StatNames::BurnActivationRate:
            target = &_burnActivationRate;
            break;
        case StatNames::DazeActivationRate:
            target = &_dazeActivationRate;
            break;
        case StatNames::FreezeActivationRate:
            target = &_freezeActivationRate;
            break;
        case StatNames::ZapActivationRate:
            target = &_zapActivationRate;
            break;
        case StatNames::ShieldRegenSpeed:
            target = &_shieldRespawnMultiplier;
            break;
        // Unlike the ailment rates, this one and the burn field rate start at 1 and scale a base
        // from the character. If that base is 0, the result stays 0 whatever is added.
        case StatNames::KnockbackRate:
            target = &_knockbackActivationRate;
            break;
        case StatNames::BurnFieldRate:
            target = &_burnFieldActivationRate;
            break;
        case StatNames::ProjectileKillSpeed:
            target = &_projectileLifetimeMultiplier;
            break;
        case StatNames::ProjectileHoming:
            target = &_projectileHomingMultiplier;
            break;
        case StatNames::RollSpeed:
            target = &_rollSpeedMultiplier;
            break;
        case StatNames::CriticalHitRate:
            target = &_criticalHitRate;
            break;
        case StatNames::CriticalHitIncrease:
            target = &_criticalHitIncreaseMultiplier;
            break;
        case StatNames::ExplosiveRate:
            target = &_explosiveRate;
            break;
        case StatNames::Darkness:
            target = &_darkness;
            break;
        case StatNames::DamageDodge:
            target = &_damageDodge;
            break;
        case StatNames::Size:
            target = &_size;
            break;
        default:
            break;  // no float target: the skill changes nothing here
    }
    if (target) *target += amount;
}

// A stat uses either a factor or a whole-number target, so at most one pointer is set. Callers
// passing a literal must mind its type: Hp with 1 adds a hit point, while Hp with 1.0f selects the
// other overload and does nothing.
void Stats::AddStat(StatNames stat, int amount) {
    float* factor = nullptr;
    int* target = nullptr;
    switch (stat) {
        // A whole number is a large step for a factor: adding 1 takes it from 1 to 2 and doubles
        // the speed.
        case StatNames::Speed:
            factor = &_movementSpeedMultiplier;
            break;
        case StatNames::ReloadSpeed:
            factor = &_reloadSpeedMultiplier;
            break;
        case StatNames::FireRate:
            factor = &_fireRateMultiplier;
            break;
        case StatNames::Hp:
            target = &_hpAddition;
            break;
        case StatNames::ProjectileDamage:
            target = &_damageAddition;
            break;
        case StatNames::ProjectileCount:
            target = &_projectileCountAddition;
            break;
        case StatNames::ProjectileNumber:
            target = &_projectileNumberAddition;
            break;
        // Spread can be raised on both sides. This addition joins the base before the multiplier
        // applies, so base 10, addition 5 and multiplier 2 give 30.
        case StatNames::ProjectileSpread:
            target = &_projectileSpreadAddition;
            break;
        case StatNames::ProjectilePiercing:
            target = &_projectilePiercingAddition;
            break;
        case StatNames::ProjectileBounce:
            target = &_projectileBounceAddition;
            break;
        case StatNames::BurnDamage:
            target = &_fireDamage;
            break;
        case StatNames::ProjectileRipple:
            target = &ProjectileRipple;
            break;
        case StatNames::Stamina:
            target = &_staminaAddition;
            break;
        case StatNames::ExplosiveRank:
            target = &_explosiveRank;
            break;
        case StatNames::Zoom:
            target = &_zoom;
            break;
        case StatNames::EarthBall:
            target = &_earthBall;
            break;
        case StatNames::WaterBall:
            target = &_waterBall;
            break;
        default:
            break;  // no whole-number target
    }
    if (factor) *factor += float(amount);
    if (target) *target += amount;
    // Raised after the sum has changed, so listeners read the new Hp(). It fires for any Hp
    // amount, even a negative one or one that the clamp hides.
    if (stat == StatNames::Hp) _hpAdded.Raise();
}

// Flags are only switched on here, so gaining the same skill twice has no further effect.
void Stats::AddSpecialSkill(SpecialSkills skill) {
    bool* flag = nullptr;
    switch (skill) {
        case SpecialSkills::Shield:
            flag = &Shield;
            break;
        case SpecialSkills::Totem:
            flag = &Totem;
            break;
        case SpecialSkills::Fire:
            flag = &Fire;
            break;
        case SpecialSkills::Earth:
            flag = &Earth;
            break;
        case SpecialSkills::Water:
            flag = &Water;
            break;
        case SpecialSkills::Air:
            flag = &Air;
            break;
        case SpecialSkills::AirZap:
            flag = &AirZap;
            break;
        case SpecialSkills::SpikeRoll:
            flag = &SpikeRoll;
            break;
        case SpecialSkills::FireRoll:
            flag = &FireRoll;
            break;
        case SpecialSkills::WaterRoll:
            flag = &WaterRoll;
            break;
        case SpecialSkills::EarthRoll:
            flag = &EarthRoll;
            break;
        case SpecialSkills::AirRoll:
            flag = &AirRoll;
            break;
        case SpecialSkills::Backshot:
            flag = &Backshot;
            break;
        case SpecialSkills::ReloadRoll:
            flag = &ReloadRoll;
            break;
        case SpecialSkills::ExplodingRoll:
            flag = &ExplodingRoll;
            break;
        case SpecialSkills::ShieldFire:
            flag = &ShieldFire;
            break;
        case SpecialSkills::Dodge:
            flag = &Dodge;
            break;
        case SpecialSkills::HiddenSkills:
            flag = &HiddenSkills;
            break;
        case SpecialSkills::InvertedControls:
            flag = &InvertedControls;
            break;
        case SpecialSkills::ToTheMoon:
            flag = &ToTheMoon;
            break;
        case SpecialSkills::BlastResistance:
            flag = &BlastResistance;
            break;
        case SpecialSkills::ThunderBlast:
            flag = &ThunderBlast;
            break;
        case SpecialSkills::FireBlast:
            flag = &FireBlast;
            break;
        case SpecialSkills::WaterBlast:
            flag = &WaterBlast;
            break;
        case SpecialSkills::StoneWall:
            flag = &StoneWall;
            break;
        default:
            break;  // the avatar's own special-skill step handles the rest
    }
    if (flag) *flag = true;
}

}  // namespace Morvanthel
