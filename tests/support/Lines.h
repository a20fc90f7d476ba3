#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Whether any of the lines (log lines, most often) holds `part`.
inline bool AnyLineHolds(const std::vector<std::string>& lines, std::string_view part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
