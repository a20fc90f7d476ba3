/*
 * Loads the colour table from YAML and turns one-character keys into 0xRRGGBBAA values. Load
 * checks each entry as it fills the tables, then checks the ink key against them. Color later
 * answers lookups from those tables.
 */
#include "Palette.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <stdexcept>

namespace Bake {

uint32_t Palette::ParseHex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) throw std::runtime_error("colour must be #rrggbb[aa]: " + text);
    if (text[0] != '#') throw std::runtime_error("colour must start with #: " + text);
    uint32_t value = uint32_t(std::stoul(text.substr(1), nullptr, 16));
    // A colour without alpha becomes opaque: "#102030" gives 0x102030ff.
    return text.size() == 7 ? (value << 8 | 0xff) : value;
}

Palette Palette::Load(const std::string& path) {
    YAML::Node root = YAML::LoadFile(path);
    Palette palette;
    for (const auto& entry : root["colors"]) {
        std::string key = entry["key"].as<std::string>();
        if (key.size() != 1 || key == "." || key == " ")
            throw std::runtime_error(fmt::format("{}: bad colour key '{}'", path, key));
        // The unsigned cast keeps keys above 127 from becoming negative indexes where char is
        // signed.
        uint8_t k = uint8_t(key[0]);
        if (palette._present[k])
            throw std::runtime_error(fmt::format("{}: colour key '{}' twice", path, key));
        palette._present[k] = true;
        palette._colors[k] = ParseHex(entry["hex"].as<std::string>());
        ++palette._count;
    }
    // Ink is checked after the loop because Has knows a colour only once it is loaded.
    std::string ink = root["ink"] ? root["ink"].as<std::string>() : "";
    if (ink.size() != 1 || !palette.Has(ink[0]))
        throw std::runtime_error(path + ": `ink` must name a colour key");
    palette._ink = ink[0];
    return palette;
}

uint32_t Palette::Color(char key) const {
    if (key == '.' || key == ' ') return 0;
    if (!Has(key)) throw std::runtime_error(std::string("colour key '") + key + "' is not in the palette");
    return _colors[uint8_t(key)];
}

}  // namespace Bake
