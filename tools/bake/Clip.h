#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Image.h"

namespace Bake {

/// A baked `*.clip.yaml`: an Ogg Theora video drawn frame by frame from layers.
struct ClipResult {
    std::vector<uint8_t> ogv;
    std::vector<std::string> inputs;  ///< The clip file and every SVG it draws.
};

/// `contentRoot` resolves the layer keys; `scratchDir` holds rasteriser output while it works.
ClipResult BakeClip(const std::string& path, const std::string& contentRoot, const std::string& scratchDir);
/// The files a clip reads, without drawing it.
std::vector<std::string> ClipInputs(const std::string& path, const std::string& contentRoot);
/// Draws a clip's frame `index` only (for checks and previews).
Image DrawClipFrame(const std::string& path, const std::string& contentRoot, const std::string& scratchDir,
                    int index);

}  // namespace Bake
