/*
 * Lists the run lengths and pairs each with its name and number for Engine::EnumNames, so the two
 * lists must change together.
 */
#pragma once
#include "engine/data/Schema.h"

namespace Morvanthel {

/// The length of the next run.
enum class GameMode { Endless = 0, Short = 1, Long = 2 };

}  // namespace Morvanthel

template <>
struct Engine::EnumNames<Morvanthel::GameMode> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Endless", 0}, {"Short", 1}, {"Long", 2}};
        return names;
    }
};
