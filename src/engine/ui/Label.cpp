/*
 * Lays out a text, keeps the result and draws it as glyph quads from the font atlas, with an
 * optional rim beneath. Settings gathers the label's fields for both measuring and drawing, so the
 * two agree on font, wrapping and spacing. Draw rebuilds the layout only when the text, the
 * settings or the atlas generation has changed.
 */
#include "engine/ui/Label.h"

#include "engine/render/text/Font.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Colour counts as well, because placed glyphs carry their own colours; a new tint therefore needs
// a new layout.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.size == b.size && a.pixelsPerUnit == b.pixelsPerUnit && a.color == b.color &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.literal == b.literal &&
           a.lineSpacing == b.lineSpacing && a.box == b.box;
}

}  // namespace

TextSettings Label::Settings(glm::vec2 box, float pixelsPerUnit) const {
    TextSettings s;
    s.font = _font;
    s.size = _fontSize;
    s.pixelsPerUnit = pixelsPerUnit;
    s.color = DrawColor();
    s.alignment = _alignment;
    s.wrap = _wrap;
    s.literal = _literal;
    s.lineSpacing = _lineSpacing;
    s.box = box;
    return s;
}

float Label::MeasureScale() const {
    // Measured at the resolution it is drawn at, so that a box fitted to the text holds it exactly.
    auto* canvas = GetObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

float Label::PreferredWidth() const {
    // The zero box does no harm, as wrapping is switched off below.
    TextSettings s = Settings(glm::vec2(0), MeasureScale());
    s.wrap = false;
    return TextLayout::Build(_text, s).size.x;
}

float Label::PreferredHeight() const {
    auto* rect = Rect();
    float width = rect ? rect->LayoutRect().size.x : 0;
    return TextLayout::Build(_text, Settings({width, 0}, MeasureScale())).size.y;
}

glm::vec2 Label::PreferredSize(float availableWidth) const {
    float width = PreferredWidth();
    // Only the height follows the wrapping; the returned width stays unwrapped. A text 300 wide
    // with 200 available gives 300 and its height when wrapped at 200.
    float wrapAt = availableWidth > 0 ? std::min(width, availableWidth) : width;
    float height = TextLayout::Build(_text, Settings({_wrap ? wrapAt : 0.0f, 0}, MeasureScale())).size.y;
    return {width, height};
}

void Label::Draw(const UiDrawContext& context, Engine::Rect area) {
    auto* rect = Rect();
    glm::vec2 layoutSize = rect ? rect->LayoutRect().size : area.size;
    // Text is laid out at the layout size and then scaled, so an area drawn larger keeps its line
    // breaks: 100 by 50 shown at 150 by 75 stretches by 1.5. An empty side falls back to 1 to
    // avoid dividing by zero.
    glm::vec2 stretch = layoutSize.x > 0 && layoutSize.y > 0 ? area.size / layoutSize : glm::vec2(1);
    TextSettings settings = Settings(layoutSize, context.scale * stretch.y);
    if (!_layoutValid || _layoutText != _text || !SameSettings(settings, _layoutSettings) ||
        _layout.atlasGeneration != Font::AtlasGeneration()) {
        TextSettings fitted = settings;
        if (_autoSize) fitted.size = TextLayout::FitSize(_text, settings, _minSize, _maxSize);
        _layout = TextLayout::Build(_text, fitted);
        _shownSize = fitted.size;
        _layoutText = _text;
        // Stores the settings from before the fit; storing the fitted size would make an
        // auto-sized label differ, and rebuild, at the next drawing.
        _layoutSettings = settings;
        _layoutValid = true;
    }
    const Texture* atlas = &Font::AtlasTexture();
    auto place = [&](const PlacedGlyph& g) {
        // The scroll is taken off before stretching, since it is in layout units.
        return Engine::Rect{area.min + (g.rect.min - glm::vec2(_scrollX, 0)) * stretch,
                            g.rect.size * stretch};
    };
    if (_outlineWidth > 0 && _outlineColor.a > 0) {
        // Every rim first, so that no rim covers a neighbouring glyph.
        Color rim = _outlineColor;
        // The rim fades with the text, as the graphic's alpha and tint alpha both reach it.
        rim.a *= DrawColor().a;
        for (const PlacedGlyph& g : _layout.glyphs)
            if (g.uv.size.x > 0)
                for (glm::vec2 offset : OutlineOffsets) {
                    Engine::Rect quad = place(g);
                    quad.min += offset * _outlineWidth * stretch;
                    context.AddRect(quad, rim, atlas, g.uv);
                }
    }
    for (const PlacedGlyph& g : _layout.glyphs)
        if (g.uv.size.x > 0) context.AddRect(place(g), g.color, atlas, g.uv, g.codepoint);
}

}  // namespace Engine
