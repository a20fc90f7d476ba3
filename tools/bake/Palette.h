#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Bake {

/// The game's one colour table: each colour has a one-character key used in pixel grids.
/// '.' and ' ' are transparent and never keys.
class Palette {
public:
    static Palette Load(const std::string& path);
    /// Parses "#rrggbb" or "#rrggbbaa" into 0xRRGGBBAA.
    static uint32_t ParseHex(const std::string& text);

    bool Has(char key) const { return _present[uint8_t(key)]; }
    /// 0xRRGGBBAA of a key; 0 (transparent) for '.' and ' '; throws for an unknown key.
    uint32_t Color(char key) const;
    /// The key used for outlines and shadows (the palette's `ink`).
    char Ink() const { return _ink; }
    int Count() const { return _count; }

private:
    std::array<uint32_t, 256> _colors{};
    std::array<bool, 256> _present{};
    char _ink = 0;
    int _count = 0;
};

}  // namespace Bake
