/*
 * Lays a string out again on each draw and turns every glyph that has a picture into a textured
 * quad in world space. BuildQuads fills _layout, places its box around the object's origin and
 * applies the object's transform; Draw then submits the quads in the order they were built. Bounds
 * reads the size kept in _layout, so after a change of text it follows the earlier layout until
 * BuildQuads runs again.
 */
#include "engine/render/text/WorldText.h"

#include "engine/render/text/Font.h"
#include "engine/scene/Object.h"

namespace Engine {

std::vector<DrawQuad> WorldText::BuildQuads() {
    TextSettings settings;
    settings.font = _font;
    settings.size = _size;
    settings.pixelsPerUnit = _pixelsPerUnit;
    settings.color = _color;
    settings.alignment = _alignment;
    settings.wrap = _wrapWidth > 0;
    settings.literal = _literal;
    settings.box = {_wrapWidth, 0};
    _layout = TextLayout::Build(_text, settings);
    glm::vec2 box{_wrapWidth > 0 ? _wrapWidth : _layout.size.x, _layout.size.y};
    const int column = int(_alignment) % 3, row = int(_alignment) / 3;
    // The alignment's number gives a column and a row in a 3 x 3 grid. TopLeft (0) gives -box *
    // (0, 1), so the text hangs below the origin; Center (4) gives -box * (0.5, 0.5).
    glm::vec2 origin = -box * glm::vec2(column * 0.5f, 1 - row * 0.5f);
    glm::mat4 transform = GetObject().LocalToWorld();
    std::vector<DrawQuad> quads;
    bool outlined = _outlineWidth > 0 && _outlineColor.a > 0;
    Color rim = _outlineColor;
    // The rim fades with the text: at a text alpha of 0.5, an opaque outline is drawn at 0.5.
    rim.a *= _color.a;
    // Rims first (all eight copies of every glyph), then the glyphs over them.
    for (int pass = outlined ? 0 : 8; pass <= 8; ++pass)
        for (const PlacedGlyph& g : _layout.glyphs) {
            if (g.uv.size.x <= 0) continue;
            DrawQuad q;
            q.texture = &Font::AtlasTexture();
            glm::vec2 shift = pass < 8 ? OutlineOffsets[pass] * _outlineWidth : glm::vec2(0);
            glm::vec2 lo = origin + g.rect.min + shift, hi = lo + g.rect.size;
            glm::vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
            for (int i = 0; i < 4; ++i) q.corners[i] = glm::vec2(transform * glm::vec4(corners[i], 0, 1));
            // The corners run from the lower left, while v grows downwards, so the lower corners
            // take the larger v.
            q.uv[0] = {g.uv.min.x, g.uv.Max().y};
            q.uv[1] = g.uv.Max();
            q.uv[2] = {g.uv.Max().x, g.uv.min.y};
            q.uv[3] = g.uv.min;
            q.color = pass < 8 ? rim : g.color;
            q.sortingLayer = _sortingLayer.Position();
            q.order = _order;
            quads.push_back(q);
        }
    return quads;
}

Bounds WorldText::Bounds() const {
    Engine::Bounds bounds;
    if (_text.empty()) return bounds;
    // The text's box from the latest layout, or a square of its size before the first one.
    glm::vec2 size = _layout.glyphs.empty() ? glm::vec2(_size) : glm::max(_layout.size, glm::vec2(_size));
    glm::mat4 transform = GetObject().LocalToWorld();
    // The full size each way, not half, covers any alignment: a text 4 wide spans 0 to 4 when
    // left-aligned and -4 to 0 when right-aligned.
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        bounds.Encapsulate(glm::vec3(transform * glm::vec4(corner * size, 0, 1)));
    return bounds;
}

void WorldText::Draw(Renderer& renderer) {
    if (_text.empty()) return;
    auto quads = BuildQuads();
    Font::UploadAtlas();
    for (auto& q : quads) renderer.Submit(q, Space::World);
}

}  // namespace Engine
