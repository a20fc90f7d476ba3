#pragma once
#include <vector>

#include "engine/render/Types.h"

namespace Engine {

/// One colour of a gradient at a point 0..1.
struct ColorKey {
    static void Describe(Schema<ColorKey>& type);
    float time = 0;
    Color color;
};

/// Colours along 0..1, blended straight between keys and held beyond the ends; white when empty.
class Gradient {
public:
    static void Describe(Schema<Gradient>& type);

    Gradient() = default;
    explicit Gradient(std::vector<ColorKey> keys);
    /// From one colour to another.
    static Gradient Between(Color from, Color to);

    Color Evaluate(float time) const;
    const std::vector<ColorKey>& Keys() const { return _keys; }

private:
    std::vector<ColorKey> _keys;  ///< In time order.
};

}  // namespace Engine
