#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/data/Schema.h"

namespace Engine {

/// A colour with straight alpha, each channel 0..1. Content writes {r, g, b, a}, [r, g, b, a] or
/// "#rrggbb[aa]".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static void Describe(Schema<Color>& type);
    /// From 0xRRGGBBAA.
    static Color Hex(uint32_t rgba);
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color from, Color to, float t);
    /// 0xAABBGGRR: the byte order of one vertex colour in memory.
    uint32_t Packed() const;
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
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
    bool Overlaps(const Rect& o) const {
        return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y &&
               o.min.y < min.y + size.y;
    }
    static void Describe(Schema<Rect>& type);
};

/// An axis-aligned box in world space; empty until something is put in it.
struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
    bool empty = true;

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(glm::vec3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(glm::vec3 point) const;
};

/// Colours read from "#rrggbb[aa]" as well as from their fields.
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static std::string_view Name() { return "colour"; }
    static void Read(Color& v, const Node& n, ReadContext& c);
    static void Write(const Color& v, Node& out, WriteContext& c);
};

}  // namespace Engine
