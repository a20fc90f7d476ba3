/*
 * Samples a value over time from a list of keys. Lookups binary-search the keys, so they must stay
 * sorted by time: the constructor sorts what it is given and AddKey inserts in place, while the
 * schema binds the key list directly, without that sort. Evaluate then finds the two keys around a
 * time and blends them.
 */
#include "engine/data/Curve.h"

#include <algorithm>

namespace Engine {

void Keyframe::Describe(Schema<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void Curve::Describe(Schema<Curve>& type) {
    type.Field("keys", &Curve::_keys).Field("linear", &Curve::_linear);
}

Curve::Curve(std::vector<Keyframe> keys, bool linear) : _keys(std::move(keys)), _linear(linear) {
    // Stable, so keys sharing a time keep their given order and the last of them starts the next
    // segment.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Line(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}}, true);
}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

// A key goes after existing ones with the same time: adding time 1 to keys at 0, 1 and 2 returns
// index 2.
size_t Curve::AddKey(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<size_t>(_keys.insert(at, key) - _keys.begin());
}

float Curve::StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
float Curve::EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The checks above leave a time strictly between the ends, so next is neither begin nor end.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    if (_linear) return a.value + (b.value - a.value) * t;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time; span rescales them to t's 0 to 1 range. With flat
    // tangents from (0, 0) to (2, 10), time 0.5 gives t = 0.25, h01 = 0.15625 and the value
    // 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
