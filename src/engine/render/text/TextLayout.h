#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Types.h"

namespace Engine {

class Font;

/// Where text sits in its box.
enum class TextAlign : uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// How a piece of text is to be laid out.
struct TextSettings {
    std::shared_ptr<Font> font;  ///< Null uses the interface font.
    float size = 32;             ///< Em size in layout units.
    float pixelsPerUnit = 1;     ///< Glyphs are rasterised at size x this.
    Color color;
    TextAlign alignment = TextAlign::TopLeft;
    bool wrap = true;
    /// Markup such as <b> shows as typed: for every text that a player or a server wrote.
    bool literal = false;
    float lineSpacing = 1;
    glm::vec2 box{0};  ///< Layout units; a zero width never wraps, a zero height fits the text.
};

/// One character after markup: what to draw and in which style.
struct StyledChar {
    char32_t codepoint = 0;
    Color color;
    float size = 0;
    bool bold = false;
};

/// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The characters of a text with their styles: markup tags <b>, <color=#rrggbb[aa]> and
/// <size=n> (and their closing tags) are read unless the settings are literal; <lt> stands for a
/// '<' that starts no tag. A tag that is not understood stays in the text as typed.
std::vector<StyledChar> ParseMarkup(std::string_view text, const TextSettings& settings);
/// A text from a player or a server made safe to join into markup: it shows exactly as typed.
std::string EscapeMarkup(std::string_view text);

/// One placed character. Spaces are placed too (with an empty picture) so that a caret can
/// find its place.
struct PlacedGlyph {
    char32_t codepoint = 0;
    int line = 0;
    size_t index = 0;  ///< Of the character in the parsed text.
    Rect rect;         ///< Layout units, relative to the box's lower-left corner.
    Rect uv;           ///< Empty for a character without a picture.
    Color color;
    float penX = 0;     ///< Where the pen stood before the character, in layout units.
    float advance = 0;  ///< In layout units.
};

/// Directions of the copies that draw a text's outline, one outline width away.
inline constexpr glm::vec2 OutlineOffsets[8] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                                {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

/// Text broken into lines and placed in its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0};  ///< Of the text itself, in layout units.
    int lineCount = 0;
    uint32_t atlasGeneration = 0;  ///< The glyph atlas this layout's uv coordinates belong to.

    static TextLayout Build(std::string_view text, const TextSettings& settings);
    /// The largest whole size from minSize to maxSize at which the text fits the settings' box.
    static float FitSize(std::string_view text, TextSettings settings, float minSize, float maxSize);
};

}  // namespace Engine
