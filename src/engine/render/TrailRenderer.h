#pragma once
#include <memory>
#include <vector>

#include "engine/data/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A ribbon left behind a moving object: a point is kept each time the object has moved
/// `_minVertexDistance`, and lives `_time` seconds. Width and colour run along the ribbon from
/// the object (0) to the oldest point (1).
class TrailRenderer : public Drawable {
public:
    static void Describe(Schema<TrailRenderer>& type);

    void Clear() { _points.clear(); }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    void SetWidths(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    void SetWidthCurve(Curve curve) { _widthCurve = std::move(curve); }
    void SetColors(Gradient gradient) { _colors = std::move(gradient); }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    int PointCount() const { return int(_points.size()); }

    /// Keeps a point if the object moved far enough and drops the expired ones (the per-frame
    /// step does this with the frame's scaled time).
    void Advance(float seconds);

    Engine::Bounds Bounds() const override;
    void Draw(Renderer& renderer) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        glm::vec2 position;
        float age;
    };
    float WidthAt(float t) const;

    float _time = 0.5f;  ///< Seconds each point lives.
    float _startWidth = 0.2f;
    float _endWidth = 0;
    float _widthMultiplier = 1;
    Curve _widthCurve;  ///< Replaces the straight start-to-end width when it has keys.
    Gradient _colors = Gradient::Between(Color::White(), Color{1, 1, 1, 0});
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::shared_ptr<Sprite> _sprite;  ///< Stretched along the ribbon; none draws flat colour.

    std::vector<Point> _points;  ///< Oldest first.
};

}  // namespace Engine
