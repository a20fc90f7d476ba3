#pragma once
#include <optional>
#include <string_view>

#include "engine/render/Types.h"

namespace Engine {

/// What a player can read on the interface, for scripted play and tests.
class UiQuery {
public:
    /// The window rectangle (pixels, origin top-left) of a visible label whose text, markup
    /// left out, is `text`; failing that, of one that contains it. Frontmost canvases first.
    static std::optional<Rect> FindText(std::string_view text);
};

}  // namespace Engine
