#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The system clipboard's text; empty when there is none or no window system.
std::string ReadClipboard();
void WriteClipboard(std::string_view text);

}  // namespace Engine
