/*
 * Draws a sprite, or a plain coloured rectangle when there is no sprite or texture, as quads in
 * the order the chosen kind needs. Draw first turns the sprite's pixel rectangle into texture
 * fractions, then places one quad, a grid of tiles or up to nine parts. Filled, tiled and sliced
 * images draw through a copy of the context whose clip is narrowed to the image's area.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

constexpr int MostTiles = 4096;  ///< A tiny tile in a huge rectangle must not flood the batcher.

Rect Intersect(Rect a, Rect b) {
    // Keeping hi at or above lo gives separate rectangles a zero size, never a negative one: 0 to
    // 10 and 20 to 30 give lo 20, hi 20.
    glm::vec2 lo = glm::max(a.min, b.min), hi = glm::max(lo, glm::min(a.Max(), b.Max()));
    return {lo, hi - lo};
}

}  // namespace

glm::vec2 Image::PreferredSize(float) const {
    return _sprite ? _sprite->pixels.size / _pixelsPerUnit : glm::vec2(-1);
}

void Image::Draw(const UiDrawContext& context, Engine::Rect area) {
    Color color = DrawColor();
    if (!_sprite || !_sprite->texture) {
        context.AddRect(area, color);
        return;
    }
    const Texture* texture = _sprite->texture.get();
    glm::vec2 textureSize = glm::max(glm::vec2(texture->Size()), glm::vec2(1));
    Engine::Rect uv{_sprite->pixels.min / textureSize, _sprite->pixels.size / textureSize};
    UiDrawContext clipped = context;
    clipped.clip = Intersect(context.clip, area);

    switch (_kind) {
        case Kind::Simple:
            if (_preserveAspect && _sprite->pixels.size.y > 0 && area.size.y > 0) {
                float aspect = _sprite->pixels.size.x / _sprite->pixels.size.y;
                glm::vec2 size = area.size;
                // Shrinks the side that is too long and centres the result: a 200 by 100 sprite in
                // a 100 by 100 area becomes 100 by 50, with 25 units free above and below.
                if (size.x / size.y > aspect)
                    size.x = size.y * aspect;
                else
                    size.y = size.x / aspect;
                area = {area.Center() - size * 0.5f, size};
            }
            context.AddRect(area, color, texture, uv);
            break;
        case Kind::Filled: {
            // Cuts the clip, not the quad, so the picture isn't squeezed: 0.25 of a 200-unit width
            // shows its left 50 units.
            clipped.clip = Intersect(clipped.clip, {area.min, {area.size.x * _fillAmount, area.size.y}});
            clipped.AddRect(area, color, texture, uv);
            break;
        }
        case Kind::Tiled: {
            glm::vec2 tile = _sprite->pixels.size / _pixelsPerUnit;
            if (tile.x <= 0 || tile.y <= 0) break;
            // Rounded up so that the last tile reaches the edge: 100 units with tiles of 30 need
            // 4, and the clip cuts the overhang.
            glm::ivec2 count = glm::ivec2(glm::ceil(area.size / tile));
            if (count.x * count.y > MostTiles) break;
            for (int y = 0; y < count.y; ++y)
                for (int x = 0; x < count.x; ++x)
                    clipped.AddRect({area.min + tile * glm::vec2(x, y), tile}, color, texture, uv);
            break;
        }
        case Kind::Sliced: {
            // Columns and rows of the nine parts, in canvas units and in texture fractions.
            // The image's own border, else the one its sprite sheet gives.
            glm::vec4 border = _border != glm::vec4(0) ? _border : _sprite->border;
            glm::vec2 lo = glm::vec2(border.x, border.y) / _pixelsPerUnit;
            glm::vec2 hi = glm::vec2(border.z, border.w) / _pixelsPerUnit;
            float xs[4] = {area.min.x, area.min.x + lo.x, area.Max().x - hi.x, area.Max().x};
            float ys[4] = {area.min.y, area.min.y + lo.y, area.Max().y - hi.y, area.Max().y};
            glm::vec2 uvLo = glm::vec2(border.x, border.w) / textureSize;  // uv rows run from the top.
            glm::vec2 uvHi = glm::vec2(border.z, border.y) / textureSize;
            float us[4] = {uv.min.x, uv.min.x + uvLo.x, uv.Max().x - uvHi.x, uv.Max().x};
            // Runs opposite to ys, from the bottom edge up. For a whole 64-pixel-high texture with
            // borders of 16 below and 8 above, this gives 1, 0.75, 0.125 and 0, so a part's
            // smaller v is at row + 1.
            float vs[4] = {uv.Max().y, uv.Max().y - uvHi.y, uv.min.y + uvLo.y, uv.min.y};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                    Engine::Rect part{{xs[col], ys[row]}, {xs[col + 1] - xs[col], ys[row + 1] - ys[row]}};
                    Engine::Rect partUv{{us[col], vs[row + 1]},
                                        {us[col + 1] - us[col], vs[row] - vs[row + 1]}};
                    // Skips borders of zero width, and a middle that turns negative when the area
                    // is smaller than its borders.
                    if (part.size.x > 0 && part.size.y > 0) clipped.AddRect(part, color, texture, partUv);
                }
            break;
        }
    }
}

}  // namespace Engine
