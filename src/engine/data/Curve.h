#pragma once
#include <vector>

#include "engine/data/Schema.h"

namespace Engine {

/// One key of a curve: a value at a time, with the slopes on its two sides.
struct Keyframe {
    static void Describe(Schema<Keyframe>& type);

    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< Slope arriving at the key.
    float outTangent = 0;  ///< Slope leaving the key.
};

/// A value over time for designer-tuned animation (fades, easing, spawn rates). Between two keys
/// it follows a cubic Hermite segment shaped by their tangents, or a straight line when `linear`
/// is set; before the first key and after the last it holds the end value.
class Curve {
public:
    static void Describe(Schema<Curve>& type);

    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, bool linear = false);
    /// A straight line from (t0, v0) to (t1, v1), held flat outside.
    static Curve Line(float t0, float v0, float t1, float v1);
    /// The same value at every time.
    static Curve Constant(float value);

    float Evaluate(float time) const;
    /// Adds a key in time order; returns its index.
    size_t AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Linear() const { return _linear; }
    /// Time of the first and last key (0 for an empty curve).
    float StartTime() const;
    float EndTime() const;

private:
    std::vector<Keyframe> _keys;  ///< Sorted by time; content lists them in time order.
    bool _linear = false;
};

}  // namespace Engine
