/*
 * Cuts a rectangle in canvas units to the context's clip, scales it to screen pixels and appends
 * it to the context's list as one quad.
 */
#include "engine/ui/UiDrawList.h"

namespace Engine {

void UiDrawContext::AddRect(Rect rect, Color color, const Texture* texture, Rect uv, char32_t glyph) const {
    glm::vec2 lo = glm::max(rect.min, clip.min), hi = glm::min(rect.Max(), clip.Max());
    // Nothing is added when the overlap is empty.
    if (hi.x <= lo.x || hi.y <= lo.y || !out) return;
    // Cutting a quad by the clip cuts its texture coordinates by the same fractions.
    glm::vec2 from = (lo - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
    glm::vec2 to = (hi - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
    float u0 = uv.min.x + uv.size.x * from.x, u1 = uv.min.x + uv.size.x * to.x;
    // Canvas y points up while v points down, so the two swap. With the top quarter clipped and a
    // full uv, to.y is 0.75 and vTop is 0.25.
    float vTop = uv.min.y + uv.size.y * (1 - to.y), vBottom = uv.min.y + uv.size.y * (1 - from.y);
    UiQuad q;
    q.glyph = glyph;
    q.quad.texture = texture;
    q.quad.corners[0] = lo * scale;
    q.quad.corners[1] = glm::vec2(hi.x, lo.y) * scale;
    q.quad.corners[2] = hi * scale;
    q.quad.corners[3] = glm::vec2(lo.x, hi.y) * scale;
    q.quad.uv[0] = {u0, vBottom};
    q.quad.uv[1] = {u1, vBottom};
    q.quad.uv[2] = {u1, vTop};
    q.quad.uv[3] = {u0, vTop};
    q.quad.color = color;
    q.quad.color.a *= alpha;
    q.quad.sortingLayer = sortingLayer;
    q.quad.order = order;
    out->push_back(q);
}

}  // namespace Engine
