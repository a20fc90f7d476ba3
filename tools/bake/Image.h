#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Bake {

/// A straight-alpha RGBA picture, rows top to bottom; a pixel is 0xAABBGGRR in memory order R, G, B, A.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  ///< width * height * 4 bytes.

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}

    uint8_t* At(int x, int y) { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    const uint8_t* At(int x, int y) const {
        return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t Alpha(int x, int y) const { return Inside(x, y) ? At(x, y)[3] : 0; }
    void Set(int x, int y, uint32_t rgba);
    /// Draws `src` with its top-left corner at (x, y), blending by its alpha times `opacity`.
    void Blend(const Image& src, int x, int y, float opacity = 1.0f);
    /// Copies `src` over this picture with its top-left corner at (x, y), alpha included.
    void Paste(const Image& src, int x, int y);
};

/// Writes a non-interlaced 8-bit RGBA PNG; the bytes depend only on the picture.
std::vector<uint8_t> EncodePng(const Image& image);
/// Reads an 8-bit RGB or RGBA, grey or grey-alpha, non-interlaced PNG; throws on anything else.
Image DecodePng(const std::vector<uint8_t>& bytes);

std::vector<uint8_t> ReadFile(const std::string& path);
/// Writes through a temporary file and a rename, so that a reader never sees half a file.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);

}  // namespace Bake
