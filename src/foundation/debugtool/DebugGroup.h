#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Schema.h"

namespace DebugTool {

/// The groups of the grouped diagnostic log; each has a profile in `DebugProfiles`.
enum class DebugGroup : int {
    Addressable = 0,
    Tablet = 1,
    Application = 2,
    Avatar = 3,
    Actor = 4,
    Nft = 5,
    Property = 6,
    Camera = 7,
    VelkariApi = 8,
    VelkariHalvo = 9,
    Effects = 10,
};

/// The enumeration name of a group, or its number for a value outside the enumeration.
std::string GroupName(DebugGroup group);

}  // namespace DebugTool

template <>
struct Engine::EnumNames<DebugTool::DebugGroup> {
    static const std::vector<std::pair<std::string_view, int>>& Names();
};
