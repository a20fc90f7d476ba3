#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <span>

namespace Engine {

/// A seedable random generator with its own mapping to ranges, so that a seed gives the same
/// sequence on every machine and standard library. Gameplay draws come from `Gameplay()`, whose
/// seed can be injected so that a scripted run repeats; looks-only draws (particle jitter,
/// random colours, pitch wobble) come from `Cosmetic()` and never shift the gameplay sequence.
class Random {
public:
    explicit Random(uint32_t seed = DefaultSeed) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t CurrentSeed() const { return _seed; }

    /// A whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A float in [min, max] (the bounds may come in either order).
    float Range(float min, float max);
    /// A float in [0, 1].
    float Value();
    /// True with the given probability (0 never, 1 always).
    bool Chance(float probability);
    /// A point uniformly distributed inside the unit circle.
    glm::vec2 InsideUnitCircle();
    /// A point on the unit circle.
    glm::vec2 OnUnitCircle();
    /// An index chosen with probability proportional to its weight; negative weights count as
    /// 0; -1 when no weight is positive.
    int WeightedPick(std::span<const float> weights);

    /// The shared gameplay generator.
    static Random& Gameplay();
    /// The shared cosmetic generator, seeded apart from the gameplay one.
    static Random& Cosmetic();
    /// Re-seeds the gameplay generator (scripted runs, tests) and the cosmetic one from it.
    static void InjectSeed(uint32_t seed);

    static constexpr uint32_t DefaultSeed = 0x4d6f7276u;

private:
    uint32_t Next() { return static_cast<uint32_t>(_engine()); }
    /// A float in [0, 1) with 24 random bits.
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

    std::mt19937 _engine;
    uint32_t _seed = DefaultSeed;
};

}  // namespace Engine
