#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/data/Schema.h"

namespace Engine {

/// A colour with straight alpha, each channel 0..1. Content writes {r, g, b, a} or "#rrggbb[aa]".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static void Describe(Schema<Color>& type);
    static Color Hex(uint32_t rgba);
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    static void Describe(Schema<Rect>& type);
};

}  // namespace Engine
