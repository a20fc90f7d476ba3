#include "engine/render/text/TextLayout.h"

#include <utf8proc.h>

#include <cmath>

#include "engine/render/text/Font.h"

namespace Engine {

namespace {

constexpr float FitTolerance = 0.01f;  ///< Layout units a fitted text may overhang by rounding.
constexpr int AtlasRetries = 2;        ///< Layouts redone when the atlas was cleared meanwhile.

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

/// Wide (East Asian) characters may be broken between, as they have no spaces.
bool IsWide(char32_t c) { return c > 0x2E7F && utf8proc_charwidth(utf8proc_int32_t(c)) == 2; }

int PixelSize(float size, float pixelsPerUnit) { return std::max(1, int(std::lround(size * pixelsPerUnit))); }

FontStyle StyleOf(const StyledChar& c) { return c.bold ? FontStyle::Bold : FontStyle::Regular; }

struct Line {
    size_t begin = 0, end = 0;  ///< Characters [begin, end) of the parsed text.
    float width = 0;            ///< Pixels, without trailing spaces.
    float ascender = 0, descender = 0, height = 0;
};

struct Measured {
    StyledChar style;
    GlyphInfo glyph;
    int pixelSize = 0;
};

/// Pen advance of character i after character i-1 on the same line, in pixels.
float Advance(const Font& font, const std::vector<Measured>& chars, size_t i, bool lineStart) {
    float advance = chars[i].glyph.advance;
    if (!lineStart) {
        const auto& a = chars[i - 1];
        const auto& b = chars[i];
        if (a.pixelSize == b.pixelSize && a.style.bold == b.style.bold)
            advance += font.Kerning(a.style.codepoint, b.style.codepoint, b.pixelSize, StyleOf(b.style));
    }
    return advance;
}

/// Greedy line breaking: at spaces and between wide characters; a word longer than the line
/// is broken between its characters.
std::vector<Line> BreakLines(const Font& font, const std::vector<Measured>& chars, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start <= chars.size()) {
        Line line{start, chars.size()};
        float x = 0;
        size_t breakEnd = 0,
               breakNext = 0;  // A possible break: line ends at breakEnd, next starts at breakNext.
        bool haveBreak = false;
        size_t next = chars.size() + 1;
        bool wrapped = false;
        for (size_t i = start; i < chars.size(); ++i) {
            char32_t c = chars[i].style.codepoint;
            if (c == U'\n') {
                line.end = i;
                next = i + 1;
                break;
            }
            float advance = Advance(font, chars, i, i == start);
            if (maxWidth > 0 && i > start && !IsSpace(c) && x + advance > maxWidth + FitTolerance) {
                wrapped = true;
                if (haveBreak) {
                    line.end = breakEnd;
                    next = breakNext;
                } else {
                    line.end = i;
                    next = i;
                }
                break;
            }
            x += advance;
            if (IsSpace(c)) {
                breakEnd = i;
                breakNext = i + 1;
                haveBreak = true;
            } else if (IsWide(c) || (i + 1 < chars.size() && IsWide(chars[i + 1].style.codepoint))) {
                breakEnd = breakNext = i + 1;
                haveBreak = true;
            }
        }
        // Spaces at a break belong to neither line.
        while (wrapped && next < chars.size() && IsSpace(chars[next].style.codepoint)) ++next;
        lines.push_back(line);
        start = next;
    }
    return lines;
}

TextLayout BuildOnce(std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    layout.atlasGeneration = Font::AtlasGeneration();
    const Font& font = settings.font ? *settings.font : *Font::Default();
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;

    std::vector<Measured> chars;
    for (const StyledChar& c : ParseMarkup(text, settings)) {
        Measured m{c, {}, PixelSize(c.size, ppu)};
        if (c.codepoint != U'\n')
            m.glyph = font.Glyph(c.codepoint == U'\t' ? U' ' : c.codepoint, m.pixelSize, StyleOf(c));
        chars.push_back(m);
    }

    const float boxWidth = settings.wrap ? settings.box.x * ppu : 0;
    std::vector<Line> lines = BreakLines(font, chars, boxWidth);
    const LineMetrics base = font.Metrics(PixelSize(settings.size, ppu), FontStyle::Regular);

    float totalHeight = 0, widest = 0;
    for (Line& line : lines) {
        if (line.begin == line.end) {
            line.ascender = base.ascender;
            line.descender = base.descender;
            line.height = base.lineHeight;
        }
        float x = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            LineMetrics m = font.Metrics(chars[i].pixelSize, StyleOf(chars[i].style));
            line.ascender = std::max(line.ascender, m.ascender);
            line.descender = std::max(line.descender, m.descender);
            line.height = std::max(line.height, m.lineHeight);
            x += Advance(font, chars, i, i == line.begin);
            if (!IsSpace(chars[i].style.codepoint)) line.width = x;
        }
        line.height *= settings.lineSpacing;
        totalHeight += line.height;
        widest = std::max(widest, line.width);
    }
    layout.lineCount = int(lines.size());
    layout.size = glm::vec2(widest, totalHeight) / ppu;

    const glm::vec2 box = {settings.box.x > 0 ? settings.box.x : layout.size.x,
                           settings.box.y > 0 ? settings.box.y : layout.size.y};
    const int column = int(settings.alignment) % 3, row = int(settings.alignment) / 3;
    float top = row == 0 ? box.y : row == 1 ? (box.y + layout.size.y) / 2 : layout.size.y;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float lineWidth = line.width / ppu;
        float left = column == 0 ? 0 : column == 1 ? (box.x - lineWidth) / 2 : box.x - lineWidth;
        float baseline = top - line.ascender / ppu;
        float pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Measured& c = chars[i];
            PlacedGlyph placed;
            placed.codepoint = c.style.codepoint;
            placed.line = int(l);
            placed.index = i;
            placed.color = c.style.color;
            float advance = Advance(font, chars, i, i == line.begin) / ppu;
            // Kerning moves the glyph itself, so the pen's place is where the glyph starts.
            placed.penX = left + pen + advance - c.glyph.advance / ppu;
            placed.advance = advance;
            placed.rect.min = {placed.penX + c.glyph.bearing.x / ppu,
                               baseline + (c.glyph.bearing.y - c.glyph.size.y) / ppu};
            placed.rect.size = c.glyph.size / ppu;
            placed.uv = c.glyph.uv;
            pen += advance;
            layout.glyphs.push_back(placed);
        }
        top -= line.height / ppu;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings) {
    TextLayout layout = BuildOnce(text, settings);
    for (int retry = 0; retry < AtlasRetries && layout.atlasGeneration != Font::AtlasGeneration(); ++retry)
        layout = BuildOnce(text, settings);
    return layout;
}

float TextLayout::FitSize(std::string_view text, TextSettings settings, float minSize, float maxSize) {
    int low = int(std::ceil(std::max(1.0f, minSize))), high = int(std::floor(maxSize));
    if (high <= low) return float(low);
    auto fits = [&](int size) {
        settings.size = float(size);
        TextLayout layout = BuildOnce(text, settings);
        bool wide = settings.box.x > 0 && layout.size.x > settings.box.x + FitTolerance;
        bool tall = settings.box.y > 0 && layout.size.y > settings.box.y + FitTolerance;
        return !wide && !tall;
    };
    if (!fits(low)) return float(low);
    while (low < high) {
        int mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return float(low);
}

}  // namespace Engine
