/*
 * Records where an object has been and draws the path as a ribbon of quads. Advance, called from
 * LateUpdate with the frame's time, ages the points, drops expired ones and adds the current
 * position once the object is far enough from the newest. Draw reads those points from newest to
 * oldest, with the object's current position in front, and submits one quad per stretch that has a
 * length. WidthAt supplies the width along the way.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {
/// Points beyond this are dropped oldest first, a bound for a trail with a tiny vertex distance.
constexpr size_t MaxPoints = 512;
}  // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& type) {
    type.Base<Drawable>()
        .Field("_time", &TrailRenderer::_time)
        .Field("_startWidth", &TrailRenderer::_startWidth)
        .Field("_endWidth", &TrailRenderer::_endWidth)
        .Field("_widthMultiplier", &TrailRenderer::_widthMultiplier)
        .Field("_widthCurve", &TrailRenderer::_widthCurve)
        .Field("_colors", &TrailRenderer::_colors)
        .Field("_minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Field("_emitting", &TrailRenderer::_emitting)
        .Field("_sprite", &TrailRenderer::_sprite)
        .Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::LateUpdate() { Advance(Engine::Time::DeltaTime()); }

void TrailRenderer::Advance(float seconds) {
    for (auto& point : _points) point.age += seconds;
    // Points are appended in order and age together, so the expired ones form a run at the front.
    // With a lifetime of 0.5 and steps of 0.2, a point reaches 0.6 on the third step and is
    // dropped.
    size_t expired = 0;
    while (expired < _points.size() && _points[expired].age >= _time) ++expired;
    _points.erase(_points.begin(), _points.begin() + long(expired));
    // Ageing comes before this check, so a trail that has stopped emitting still fades out.
    if (!_emitting) return;
    glm::vec2 here = GetObject().Position();
    if (_points.empty() || glm::distance(_points.back().position, here) >= _minVertexDistance) {
        // Making room before the push keeps the count from passing MaxPoints.
        if (_points.size() >= MaxPoints) _points.erase(_points.begin());
        _points.push_back({here, 0});
    }
}

// Here t is the share of the ribbon's length, 0 at the object and 1 at the oldest point. Without
// curve keys, widths 0.2 and 0 give 0.1 at t = 0.5, before the multiplier.
float TrailRenderer::WidthAt(float t) const {
    float width =
        _widthCurve.Keys().empty() ? _startWidth + (_endWidth - _startWidth) * t : _widthCurve.Evaluate(t);
    return width * _widthMultiplier;
}

Engine::Bounds TrailRenderer::Bounds() const {
    Engine::Bounds box;
    float half = std::max(_startWidth, _endWidth) * _widthMultiplier * 0.5f;
    for (auto& point : _points) {
        box.Encapsulate(glm::vec3(point.position - half, 0));
        box.Encapsulate(glm::vec3(point.position + half, 0));
    }
    return box;
}

void TrailRenderer::Draw(Renderer& renderer) {
    if (_points.empty()) return;
    // The ribbon runs from the object's current place back through the kept points.
    glm::vec2 head = GetObject().Position();
    size_t n = _points.size() + 1;
    // Index 0 is the object and higher indices go back in time. With three kept points n is 4,
    // at(1) is _points[2] and at(3) is _points[0].
    auto at = [&](size_t i) { return i == 0 ? head : _points[_points.size() - i].position; };
    float length = 0;
    for (size_t i = 1; i < n; ++i) length += glm::distance(at(i - 1), at(i));
    // A ribbon of no length has no direction to draw in, and t below divides by this length.
    if (length <= 1e-6f) return;

    DrawQuad quad;
    quad.texture = _sprite ? _sprite->texture.get() : nullptr;
    quad.sortingLayer = _sortingLayer.Position();
    quad.order = _order;
    quad.depth = head.y;
    // The sideways direction at a point: the line between its two neighbours, turned by 90
    // degrees, which smooths the bends. The two ends use their single neighbour, and neighbours at
    // the same place fall back to straight up.
    auto normal = [&](size_t i) {
        glm::vec2 a = at(i == 0 ? 0 : i - 1), b = at(i + 1 < n ? i + 1 : i);
        glm::vec2 d = b - a;
        float len = glm::length(d);
        return len > 1e-6f ? glm::vec2(-d.y, d.x) / len : glm::vec2(0, 1);
    };
    float walked = 0;
    glm::vec2 lastNormal = normal(0);
    float lastT = 0;
    for (size_t i = 1; i < n; ++i) {
        float step = glm::distance(at(i - 1), at(i));
        // Coinciding points give no quad. lastNormal and lastT stay as they are, so the next quad
        // joins the last one drawn.
        if (step <= 1e-6f) continue;
        walked += step;
        float t = walked / length;
        glm::vec2 nextNormal = normal(i);
        glm::vec2 a = at(i - 1), b = at(i);
        float wa = WidthAt(lastT) * 0.5f, wb = WidthAt(t) * 0.5f;
        // The quad starts with the normal and width its predecessor ended with, so the two share
        // an edge and leave no gap at a bend.
        quad.corners[0] = a - lastNormal * wa;
        quad.corners[1] = b - nextNormal * wb;
        quad.corners[2] = b + nextNormal * wb;
        quad.corners[3] = a + lastNormal * wa;
        // The texture's u follows the ribbon's length, not the point count: on a ribbon 2 units
        // long, a first segment of 0.5 covers u from 0 to 0.25.
        quad.uv[0] = {lastT, 1};
        quad.uv[1] = {t, 1};
        quad.uv[2] = {t, 0};
        quad.uv[3] = {lastT, 0};
        // One colour per segment, taken at its middle.
        quad.color = _colors.Evaluate((lastT + t) * 0.5f);
        renderer.Submit(quad);
        lastNormal = nextNormal;
        lastT = t;
    }
}

}  // namespace Engine
