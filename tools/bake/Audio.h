#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Bake {

/// A `*.sfx.yaml` effect as mono 16-bit WAV bytes at 44.1 kHz.
std::vector<uint8_t> BakeSfx(const std::string& path);
/// A `*.music.yaml` tune as stereo 16-bit WAV bytes at 44.1 kHz: one pass of its order.
std::vector<uint8_t> BakeMusic(const std::string& path);

}  // namespace Bake
