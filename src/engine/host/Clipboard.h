#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The system clipboard's text. Without a window system the text stays inside the program.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string Text();
};

}  // namespace Engine
