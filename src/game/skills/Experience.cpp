/*
 * Counts experience towards level-ups in two steps. AddOrb and Add fill the bar and report when it
 * is full; the caller then has to call LevelUp, which raises the level, the damage stat and the
 * target. Until that call the bar can stand at or above its target.
 */
#include "game/skills/Experience.h"

#include "engine/data/Numbers.h"
#include "game/avatar/Stats.h"
#include "game/skills/XpOrb.h"

namespace Morvanthel {
namespace {

constexpr double ShortRunFactor = 1.8;
constexpr double LongRunFactor = 0.75;
constexpr double EndlessRunFactor = 1;
/// Damage added by every level-up, before the card is chosen.
constexpr int LevelDamage = 2;

struct TargetBand {
    int fromLevel;
    int perLevel;
};
/// Experience per level number, by band of levels (highest band first).
constexpr TargetBand TargetBands[] = {{40, 3700}, {30, 2300}, {20, 1500}, {10, 1000}, {0, 800}};

}  // namespace

int Experience::XpGain(float xpMultiplier, GameMode mode) {
    double factor = mode == GameMode::Short  ? ShortRunFactor
                    : mode == GameMode::Long ? LongRunFactor
                                             : EndlessRunFactor;
    // A gain of 1.5 in a Long run gives 0.75 * 150 = 112.5, which rounds to 112.
    return Engine::RoundHalfEven(factor * double(xpMultiplier * OrbWorth));
}

int Experience::XpTarget(int level) {
    // The first match wins, so the bands must stay in descending order: level 9 needs 9 * 800 =
    // 7200, level 10 needs 10 * 1000 = 10000.
    for (auto& band : TargetBands)
        if (level >= band.fromLevel) return Engine::RoundHalfEven(double(level) * band.perLevel);
    return Engine::RoundHalfEven(double(level) * TargetBands[std::size(TargetBands) - 1].perLevel);
}

Experience::OrbOutcome Experience::AddOrb(XpOrb& orb, const Stats& stats, GameMode mode) {
    if (orb.IsTaken) return OrbOutcome::Ignored;
    orb.Kill();
    return Add(XpGain(stats.XpMultiplier(), mode)) ? OrbOutcome::LevelUp : OrbOutcome::Gained;
}

void Experience::Reset() {
    _xp = 0;
    _level = 1;
    _xpTarget = FirstTarget;
}

bool Experience::Add(int gain) {
    _xp += gain;
    return _xp >= _xpTarget;
}

void Experience::LevelUp(Stats& stats) {
    _level += 1;
    stats.AddStat(StatNames::ProjectileDamage, LevelDamage);
    _xpTarget = XpTarget(_level);
    _xp = 0;
}

}  // namespace Morvanthel
