#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

/// One quad of a canvas, in screen pixels, with the character it shows (0 for pictures), so
/// that tests and scripted play can read what is on screen.
struct UiQuad {
    DrawQuad quad;
    char32_t glyph = 0;
};

/// What a canvas draws in one frame, in order.
using UiDrawList = std::vector<UiQuad>;

/// State handed down while a canvas is drawn.
struct UiDrawContext {
    UiDrawList* out = nullptr;
    float scale = 1;  ///< Screen pixels per canvas unit.
    float alpha = 1;  ///< Product of the canvas groups above.
    Rect clip;        ///< Canvas units; nothing is drawn outside.
    int sortingLayer = 0;
    int order = 0;

    /// A quad of the rectangle (canvas units), clipped, with uv in texture coordinates
    /// (origin top-left) or a flat colour when the texture is null.
    void AddRect(Rect rect, Color color, const Texture* texture = nullptr, Rect uv = {{0, 0}, {1, 1}},
                 char32_t glyph = 0) const;
};

}  // namespace Engine
