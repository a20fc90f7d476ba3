#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Types.h"

namespace Engine {

class Label;

/// A text as it shows on screen: the drawn characters (markup read, passwords masked).
struct ShownText {
    std::string text;
    Rect screenRect;  ///< Pixels, origin bottom-left.
    const Label* label = nullptr;
};

/// Reads what the interface shows, for scripted play and tests: "expect a text", "click a widget
/// by its text".
class UiQuery {
public:
    /// Every label drawn now on an enabled canvas, frontmost canvas first, in drawing order.
    static std::vector<ShownText> ShownTexts();
    /// Where to press (screen pixels, origin bottom-left) for the widget whose label shows
    /// `text` (the whole text, else a part of it); the label's own middle when it is in no widget.
    static std::optional<glm::vec2> FindWidgetByText(std::string_view text);
};

}  // namespace Engine
