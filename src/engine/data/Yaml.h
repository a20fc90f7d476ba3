#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/Node.h"

namespace Engine::Yaml {

/// Nesting deeper than this is refused, so that a hostile file cannot exhaust the stack.
constexpr int MaxDepth = 128;

/// Parses YAML text into a Node. Every node carries `file` and its line; a syntax error, a
/// duplicate key, an anchor loop or too deep nesting raises ContentError "file:line: message".
Node Parse(std::string_view text, const std::string& file);
/// Reads and parses a file; `shownAs` is the name errors use (a content key or relative path).
Node Load(const std::filesystem::path& path, const std::string& shownAs);

}  // namespace Engine::Yaml
