#pragma once
#include <string>

#include "Image.h"

namespace Bake {

/// Rasterises an SVG file with rsvg-convert; a size of 0 keeps the drawing's own size on that axis
/// (or follows the other axis, keeping the aspect).
Image RenderSvg(const std::string& svgPath, int width, int height, const std::string& scratchPath);

/// A baked `*.svg`: PNG bytes and its `.sprites.yaml` text. Options come from `<name>.svg.yaml` beside it.
struct SvgResult {
    std::vector<uint8_t> png;
    std::string sprites;
};
SvgResult BakeSvg(const std::string& svgPath, const std::string& imageName, const std::string& scratchPath);

}  // namespace Bake
