#pragma once
#include <map>
#include <string>
#include <vector>

#include "Image.h"
#include "Palette.h"

namespace Bake {

/// One pixel-size for the whole game: a grid pixel is 1/16 of a world unit.
constexpr int kPixelsPerUnit = 16;

/// A grid of palette keys, rows top to bottom.
using Grid = std::vector<std::string>;

struct SheetFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;   ///< Rectangle in the sheet, origin top-left.
    float pivotX = 0.5f, pivotY = 0;  ///< 0..1 of the rectangle, origin bottom-left.
};

struct SheetAnimation {
    std::string name;
    std::vector<std::string> frames;
    float fps = 8;
    bool loop = true;
};

/// A baked sprite sheet: the picture and the description that goes beside it.
struct Sheet {
    Image image;
    std::vector<SheetFrame> frames;
    std::vector<SheetAnimation> animations;
    std::vector<std::string> inputs;  ///< Source files it was made from, for up-to-date checks.

    /// The `.sprites.yaml` text; `imageName` is the PNG's file name beside it.
    std::string Describe(const std::string& imageName) const;
};

/// Reads a `*.pixels.yaml` file (see docs/content.md) and lays its frames out on one sheet.
/// `contentRoot` resolves `base:` keys.
Sheet BakePixels(const std::string& path, const std::string& contentRoot, const Palette& palette);

}  // namespace Bake
