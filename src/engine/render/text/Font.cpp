#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <tuple>

#include "engine/host/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/";
constexpr const char* DefaultRegular = "dejavu/DejaVuSans.ttf";
constexpr const char* DefaultBold = "dejavu/DejaVuSans-Bold.ttf";
constexpr int AtlasSize = 1024;
constexpr int GlyphPadding = 1;  ///< Empty pixels around each glyph so that filtering never bleeds.
constexpr int LargestPixelSize = 256;

/// The atlas image kept on the CPU; the texture gets it again whenever it changed.
struct AtlasImage {
    AtlasImage() : pixels(size_t(AtlasSize) * AtlasSize * 4, 0) {
        // Glyphs are white coverage masks, tinted by each quad's colour.
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        texture = Texture::FromPixels(pixels, {AtlasSize, AtlasSize}, "glyphs");
    }
    std::vector<uint8_t> pixels;
    std::shared_ptr<Texture> texture;
    bool dirty = false;
};

/// Glyphs of every font and size, packed in shelves into one texture.
struct Atlas {
    AtlasImage image;
    uint32_t generation = 1;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::map<std::tuple<const void*, int, char32_t>, GlyphInfo> glyphs;
    FT_Library library = nullptr;

    Atlas() {
        if (FT_Init_FreeType(&library)) Log::Error("FreeType could not start; text is not drawn");
    }
    void Clear() {
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
        for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i + 3] = 0;
        image.dirty = true;
        ++generation;
    }
    /// A free place for w x h pixels, or false when the atlas is full.
    bool Place(int w, int h, glm::ivec2& at) {
        if (w > AtlasSize || h > AtlasSize) return false;
        if (shelfX + w > AtlasSize) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (shelfY + h > AtlasSize) return false;
        at = {shelfX, shelfY};
        shelfX += w;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

std::string FontPath(const std::string& file) {
    if (file.empty() || file[0] == '/') return file;
    return SystemFontFolder + file;
}

}  // namespace

struct Font::Faces {
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    ~Faces() {
        if (bold) FT_Done_Face(bold);
        if (regular) FT_Done_Face(regular);
    }
    FT_Face Get(FontStyle style, int pixelSize) const {
        FT_Face face = style == FontStyle::Bold && bold ? bold : regular;
        if (face) FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::clamp(pixelSize, 1, LargestPixelSize)));
        return face;
    }
};

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(std::string regularFile, std::string boldFile) {
    auto font = std::make_shared<Font>();
    font->_regular = std::move(regularFile);
    font->_bold = std::move(boldFile);
    font->Open();
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = Load(DefaultRegular, DefaultBold);
    return font;
}

void Font::Open() const {
    if (_faces) return;
    _faces = std::make_unique<Faces>();
    FT_Library library = TheAtlas().library;
    if (!library) return;
    if (FT_New_Face(library, FontPath(_regular).c_str(), 0, &_faces->regular)) {
        _faces->regular = nullptr;
        Log::Error(fmt::format("Font file {} could not be read", _regular));
        return;
    }
    if (!_bold.empty() && FT_New_Face(library, FontPath(_bold).c_str(), 0, &_faces->bold)) {
        _faces->bold = nullptr;
        Log::Warning(fmt::format("Bold font file {} could not be read; bold text uses {}", _bold, _regular));
    }
}

bool Font::IsValid() const {
    Open();
    return _faces->regular != nullptr;
}

LineMetrics Font::Metrics(int pixelSize, FontStyle style) const {
    Open();
    FT_Face face = _faces->Get(style, pixelSize);
    if (!face) return {float(pixelSize), 0, float(pixelSize)};
    const auto& m = face->size->metrics;
    return {float(m.ascender) / 64.0f, float(-m.descender) / 64.0f, float(m.height) / 64.0f};
}

GlyphInfo Font::Glyph(char32_t codepoint, int pixelSize, FontStyle style) const {
    Open();
    Atlas& atlas = TheAtlas();
    FT_Face face = _faces->Get(style, pixelSize);
    if (!face) return {};
    auto key = std::make_tuple(static_cast<const void*>(face), pixelSize, codepoint);
    if (auto found = atlas.glyphs.find(key); found != atlas.glyphs.end()) return found->second;

    GlyphInfo info;
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER)) return info;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    info.advance = float(slot->advance.x) / 64.0f;
    info.size = {float(bitmap.width), float(bitmap.rows)};
    info.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
    if (bitmap.width > 0 && bitmap.rows > 0) {
        glm::ivec2 at;
        int w = int(bitmap.width) + 2 * GlyphPadding, h = int(bitmap.rows) + 2 * GlyphPadding;
        if (!atlas.Place(w, h, at)) {
            // Full: start over. Callers notice by the generation and look their glyphs up again.
            atlas.Clear();
            if (!atlas.Place(w, h, at)) return {};
        }
        at += GlyphPadding;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                uint8_t coverage = bitmap.buffer[row * size_t(std::abs(bitmap.pitch)) + col];
                atlas.image.pixels[((size_t(at.y) + row) * AtlasSize + at.x + col) * 4 + 3] = coverage;
            }
        atlas.image.dirty = true;
        info.uv.min = glm::vec2(at) / float(AtlasSize);
        info.uv.size = info.size / float(AtlasSize);
    }
    atlas.glyphs.emplace(key, info);
    return info;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) const {
    Open();
    FT_Face face = _faces->Get(style, pixelSize);
    if (!face || !FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                   &delta);
    return float(delta.x) / 64.0f;
}

Texture& Font::AtlasTexture() { return *TheAtlas().image.texture; }

void Font::UploadAtlas() {
    AtlasImage& image = TheAtlas().image;
    if (!image.dirty) return;
    image.texture->Upload(image.pixels.data(), {AtlasSize, AtlasSize});
    image.dirty = false;
}
uint32_t Font::AtlasGeneration() { return TheAtlas().generation; }

}  // namespace Engine
