#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// The four ailments a hit may cause. None rolls nothing; All rolls the four in turn.
enum class Ailments : int { Burn = 0, Daze = 1, Freeze = 2, Zap = 3, None = 4, All = 5 };

/// Ground types that change an enemy's pace.
enum class BiomeType : int { Normal = 0, Swamp = 1, Snow = 2, Bricks = 3, MagicTiles = 4 };

}  // namespace Morvanthel

template <>
struct Engine::EnumNames<Morvanthel::Ailments> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Burn", 0}, {"Daze", 1}, {"Freeze", 2}, {"Zap", 3}, {"None", 4}, {"All", 5},
        };
        return names;
    }
};

template <>
struct Engine::EnumNames<Morvanthel::BiomeType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Normal", 0}, {"Swamp", 1}, {"Snow", 2}, {"Bricks", 3}, {"MagicTiles", 4},
        };
        return names;
    }
};
