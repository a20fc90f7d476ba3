/*
 * Fixes the numbers behind stats, special abilities and hit kinds, and pairs each number with its
 * name for code that has to turn one into the other. Each enum has a matching EnumNames
 * specialisation below it, and the compiler does not compare the two, so a new enumerator needs a
 * row in both places. StatName is the text side of the StatNames table and searches it by number.
 * The tables hold no state beyond the lists themselves, which are built once and shared.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// The stats a skill can raise; skill assets store the numbers.
enum class StatNames : int {
    // Since assets keep the number and not the name, renumbering an entry would silently turn
    // stored skills into skills for another stat. A new stat can take 40, the next free number,
    // without touching the rest.
    Hp = 0,
    Speed = 1,
    ReloadSpeed = 2,
    FireRate = 3,
    MagicDamage = 4,
    ProjectileSpeed = 5,
    ProjectileDamage = 6,
    ProjectileCount = 7,
    ProjectileNumber = 8,
    ProjectileSpread = 9,
    ProjectilePiercing = 10,
    ProjectileBounce = 11,
    MagnetPower = 12,
    XpGain = 13,
    ProjectileKnockBack = 14,
    ProjectileSize = 15,
    BurnActivationRate = 16,
    DazeActivationRate = 17,
    FreezeActivationRate = 18,
    ZapActivationRate = 19,
    ShieldRegenSpeed = 20,
    KnockbackRate = 21,
    BurnFieldRate = 22,
    BurnDamage = 23,
    ProjectileKillSpeed = 24,
    ProjectileRipple = 25,
    ProjectileHoming = 26,
    RollSpeed = 27,
    Stamina = 28,
    StaminaRegenSpeed = 29,
    CriticalHitRate = 30,
    CriticalHitIncrease = 31,
    ExplosiveRate = 32,
    ExplosiveRank = 33,
    Zoom = 34,
    Darkness = 35,
    DamageDodge = 36,
    EarthBall = 37,
    WaterBall = 38,
    Size = 39,
};

/// Abilities beyond numbers that a skill can grant; 10 and 14 are unused.
enum class SpecialSkills : int {
    // Zero is the value a zero-initialised SpecialSkills gets, so a skill that grants no ability
    // needs no separate flag.
    None = 0,
    Shield = 1,
    Totem = 2,
    Fire = 3,
    FireLaser = 4,
    FireBall = 5,
    FireSteps = 6,
    FirePillar = 7,
    FireSummon = 8,
    Earth = 9,
    // The written value keeps the gap after Earth: counting on from 9 would give 10 and no longer
    // match the table below.
    EarthMines = 11,
    EarthSummon = 12,
    Water = 13,
    WaterSummon = 15,
    Air = 16,
    AirBall = 17,
    AirZap = 18,
    AirUltimate = 19,
    AirSummon = 20,
    SpikeRoll = 21,
    FireRoll = 22,
    WaterRoll = 23,
    EarthRoll = 24,
    AirRoll = 25,
    Backshot = 26,
    ReloadRoll = 27,
    ExplodingRoll = 28,
    ShieldFire = 29,
    Dodge = 30,
    HiddenSkills = 31,
    InvertedControls = 32,
    ToTheMoon = 33,
    BlastResistance = 34,
    ThunderBlast = 35,
    FireBlast = 36,
    WaterBlast = 37,
    StoneWall = 38,
};

/// The kind of a hit, choosing which of the avatar's damages applies.
enum class DamageType : int {
    // Also the value of a zero-initialised DamageType.
    Normal = 0,
    Fire = 1,
    Earth = 2,
    Water = 3,
    Air = 4,
    Aether = 5,
    Summon = 6,
};

/// The enumerator's name ("ProjectileDamage"); a number without a name reads as the number.
std::string StatName(StatNames stat);

}  // namespace Morvanthel

// Written at global scope because a template of namespace Engine cannot be specialised from inside
// Morvanthel. It has to be visible before the first use of EnumNames for this enum, which is why
// it shares a header with the enum.
template <>
struct Engine::EnumNames<Morvanthel::StatNames> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        // Built on the first call and kept until the program ends, so callers may hold the
        // returned reference. The names are views of string literals, which live just as long, and
        // nothing is copied.
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Hp", 0},
            {"Speed", 1},
            {"ReloadSpeed", 2},
            {"FireRate", 3},
            {"MagicDamage", 4},
            {"ProjectileSpeed", 5},
            {"ProjectileDamage", 6},
            {"ProjectileCount", 7},
            {"ProjectileNumber", 8},
            {"ProjectileSpread", 9},
            {"ProjectilePiercing", 10},
            {"ProjectileBounce", 11},
            {"MagnetPower", 12},
            {"XpGain", 13},
            {"ProjectileKnockBack", 14},
            {"ProjectileSize", 15},
            {"BurnActivationRate", 16},
            {"DazeActivationRate", 17},
            {"FreezeActivationRate", 18},
            {"ZapActivationRate", 19},
            {"ShieldRegenSpeed", 20},
            {"KnockbackRate", 21},
            {"BurnFieldRate", 22},
            {"BurnDamage", 23},
            {"ProjectileKillSpeed", 24},
            {"ProjectileRipple", 25},
            {"ProjectileHoming", 26},
            {"RollSpeed", 27},
            {"Stamina", 28},
            {"StaminaRegenSpeed", 29},
            {"CriticalHitRate", 30},
            {"CriticalHitIncrease", 31},
            {"ExplosiveRate", 32},
            {"ExplosiveRank", 33},
            {"Zoom", 34},
            {"Darkness", 35},
            {"DamageDodge", 36},
            {"EarthBall", 37},
            {"WaterBall", 38},
            {"Size", 39},
        };
        return names;
    }
};

// The unused numbers make position and number drift apart: EarthMines is row 10 but number 11, and
// StoneWall is row 36 but number 38. Look rows up by their second member, never by index.
template <>
struct Engine::EnumNames<Morvanthel::SpecialSkills> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"None", 0},
            {"Shield", 1},
            {"Totem", 2},
            {"Fire", 3},
            {"FireLaser", 4},
            {"FireBall", 5},
            {"FireSteps", 6},
            {"FirePillar", 7},
            {"FireSummon", 8},
            {"Earth", 9},
            {"EarthMines", 11},
            {"EarthSummon", 12},
            {"Water", 13},
            {"WaterSummon", 15},
            {"Air", 16},
            {"AirBall", 17},
            {"AirZap", 18},
            {"AirUltimate", 19},
            {"AirSummon", 20},
            {"SpikeRoll", 21},
            {"FireRoll", 22},
            {"WaterRoll", 23},
            {"EarthRoll", 24},
            {"AirRoll", 25},
            {"Backshot", 26},
            {"ReloadRoll", 27},
            {"ExplodingRoll", 28},
            {"ShieldFire", 29},
            {"Dodge", 30},
            {"HiddenSkills", 31},
            {"InvertedControls", 32},
            {"ToTheMoon", 33},
            {"BlastResistance", 34},
            {"ThunderBlast", 35},
            {"FireBlast", 36},
            {"WaterBlast", 37},
            {"StoneWall", 38},
        };
        return names;
    }
};

// These numbers run from 0 to 6 without a gap, so row and number agree here, unlike in the table
// above.
template <>
struct Engine::EnumNames<Morvanthel::DamageType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Normal", 0}, {"Fire", 1}, {"Earth", 2}, {"Water", 3}, {"Air", 4}, {"Aether", 5}, {"Summon", 6},
        };
        return names;
    }
};
