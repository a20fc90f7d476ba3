/*
 * Holds colour keys, sorted by time on construction, and blends the two that enclose a given time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace Engine {

void ColorKey::Describe(Schema<ColorKey>& type) {
    type.Field("time", &ColorKey::time).Field("color", &ColorKey::color);
}

void Gradient::Describe(Schema<Gradient>& type) { type.Field("keys", &Gradient::_keys); }

Gradient::Gradient(std::vector<ColorKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and form a hard step: the last of them
    // holds from that time on.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
}

Gradient Gradient::Between(Color from, Color to) { return Gradient({{0, from}, {1, to}}); }

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    if (time <= _keys.front().time) return _keys.front().color;
    for (size_t i = 1; i < _keys.size(); ++i)
        if (time < _keys[i].time) {
            const ColorKey &a = _keys[i - 1], &b = _keys[i];
            // Here a.time <= time < b.time, so the divisor is above zero.
            return Color::Lerp(a.color, b.color, (time - a.time) / (b.time - a.time));
        }
    return _keys.back().color;
}

}  // namespace Engine
