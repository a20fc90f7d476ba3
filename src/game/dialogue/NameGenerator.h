#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Random.h"
#include "game/dialogue/NameGeneratorData.h"

namespace Morvanthel {

/// Makes full names from a name list asset. Each generator draws from a source of its own, so
/// naming villagers never moves the shared gameplay or cosmetic sequences.
class NameGenerator {
public:
    static constexpr double MiddleNameChance = 0.5;
    static constexpr double TitleChance = 0.2;
    static constexpr double NicknameChance = 0.3;

    /// Seeded by the platform's entropy source.
    NameGenerator();
    /// Seeded as given, so that a seed always makes the same names.
    explicit NameGenerator(uint32_t seed) : random(seed) {}

    /// Title, first, middle and last name and the quoted nickname, each optional part present
    /// by chance and only when its switch is on; the parts are joined by single spaces.
    std::string GenerateRandomName(const NameGeneratorData& data);

    Engine::Random random;

private:
    /// A double in [0, 1).
    double NextDouble();
    /// A uniformly drawn entry; empty for an empty list.
    std::string Pick(const std::vector<std::string>& list);
};

}  // namespace Morvanthel
