#pragma once
#include <memory>
#include <string>

#include "engine/render/Types.h"

namespace Engine {

class Texture;

enum class FontStyle : uint8_t { Regular, Bold };

/// One rasterised glyph: its place in the glyph atlas and how it sits on the pen position.
struct GlyphInfo {
    glm::vec2 size{0};     ///< Pixels.
    glm::vec2 bearing{0};  ///< From the pen on the baseline to the glyph's top-left corner, y up.
    float advance = 0;     ///< Pixels the pen moves after this glyph.
    Rect uv;               ///< In 0..1 atlas coordinates, origin top-left of the atlas image.
};

/// Vertical measures of a face at one pixel size.
struct LineMetrics {
    float ascender = 0;   ///< Above the baseline, positive.
    float descender = 0;  ///< Below the baseline, positive.
    float lineHeight = 0;
};

/// A typeface with an optional bold face; glyphs are rasterised on demand into one shared atlas
/// texture. Content names font files by their path under the system font folder or in full.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    static void Describe(Schema<Font>& type);

    /// Opens a face (and a bold one, when given); an unreadable file is logged and draws nothing.
    static std::shared_ptr<Font> Load(std::string regularFile, std::string boldFile = "");
    /// The interface font: a sans-serif face with its bold face.
    static std::shared_ptr<Font> Default();

    bool IsValid() const;
    LineMetrics Metrics(int pixelSize, FontStyle style) const;
    /// The glyph of a code point; a code point the face lacks gives its missing-glyph box.
    GlyphInfo Glyph(char32_t codepoint, int pixelSize, FontStyle style) const;
    /// Pixels to add between two neighbouring code points.
    float Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) const;

    /// The texture every glyph lives in; its contents change as glyphs are added.
    static Texture& AtlasTexture();
    /// Hands changed atlas pixels to the texture; drawing code calls it before submitting glyphs.
    static void UploadAtlas();
    /// Changes whenever the atlas is cleared, so that cached glyph places must be looked up anew.
    static uint32_t AtlasGeneration();

private:
    struct Faces;
    void Open() const;

    std::string _regular;  ///< Font file of the regular face.
    std::string _bold;     ///< Font file of the bold face; empty draws bold with the regular face.
    mutable std::unique_ptr<Faces> _faces;
};

}  // namespace Engine
