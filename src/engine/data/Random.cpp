/*
 * Maps raw 32-bit draws of a Mersenne Twister to ranges, chances, points and weighted picks. Each
 * generator holds its own engine, so its sequence depends on the seed and on the order and number
 * of calls. The two shared generators are made on first use and reseeded together by InjectSeed().
 */
#include "engine/data/Random.h"

#include <cmath>

namespace Engine {
namespace {
/// Keeps the cosmetic stream apart from the gameplay stream for the same injected seed.
constexpr uint32_t CosmeticSalt = 0x9e3779b9u;
}  // namespace

void Random::Seed(uint32_t seed) {
    _seed = seed;
    _engine.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The widest int range spans 2^32 - 1, which overflows int, hence 64 bits.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    // With a span of 10, 2^32 % 10 is 6, so the limit is 4294967290 and the six draws from there
    // up are repeated.
    uint64_t draw;
    do draw = Next();
    while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    float t = static_cast<float>(Next()) * (1.0f / 4294967295.0f);
    if (t > 1) t = 1;
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

bool Random::Chance(float probability) { return Unit() < probability; }

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the square keeps the density uniform.
    for (;;) {
        glm::vec2 p(Unit() * 2 - 1, Unit() * 2 - 1);
        if (glm::dot(p, p) <= 1) return p;
    }
}

glm::vec2 Random::OnUnitCircle() {
    float angle = Unit() * 6.28318530718f;
    return {std::cos(angle), std::sin(angle)};
}

int Random::WeightedPick(std::span<const float> weights) {
    double total = 0;
    for (float w : weights)
        if (w > 0) total += w;
    if (total <= 0) return -1;
    // Weights {1, 0, 3} and a target of 2: 2 is not below 1, so 1 is subtracted; 0 is skipped; 1
    // is below 3, so index 2 is picked.
    double target = static_cast<double>(Unit()) * total;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        last = static_cast<int>(i);
        if (target < weights[i]) return last;
        target -= weights[i];
    }
    return last;  // rounding left a sliver past the end
}

Random& Random::Gameplay() {
    static Random gameplay(DefaultSeed);
    return gameplay;
}

Random& Random::Cosmetic() {
    static Random cosmetic(DefaultSeed ^ CosmeticSalt);
    return cosmetic;
}

void Random::InjectSeed(uint32_t seed) {
    Gameplay().Seed(seed);
    Cosmetic().Seed(seed ^ CosmeticSalt);
}

}  // namespace Engine
