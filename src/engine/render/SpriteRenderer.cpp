/*
 * Draws one sprite for a scene object and reports the box it covers. LocalArea works out the
 * rectangle around the pivot in object space, and Bounds carries it into the world. Draw hands the
 * sprite, tint, mirroring and sorting values to the Renderer. A renderer without a sprite is
 * valid: it draws nothing and has a default box.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& type) {
    type.Base<Drawable>()
        .Field("_sprite", &SpriteRenderer::_sprite)
        .Field("_color", &SpriteRenderer::_color)
        .Field("_flipX", &SpriteRenderer::_flipX)
        .Field("_flipY", &SpriteRenderer::_flipY)
        .Field("_drawMode", &SpriteRenderer::_drawMode)
        .Field("_size", &SpriteRenderer::_size);
}

Rect SpriteRenderer::LocalArea() const {
    if (!_sprite) return {};
    // A 32x16 pixel sprite at 16 pixels per unit is 2x1 units; with a centred pivot its lower-left
    // corner lies at (-1, -0.5). Tiled mode takes the set size instead, and the pivot then applies
    // to that whole area.
    glm::vec2 size = _drawMode == SpriteDrawMode::Tiled ? _size : _sprite->WorldSize();
    return {-_sprite->pivot * size, size};
}

Engine::Bounds SpriteRenderer::Bounds() const {
    // The type is qualified because the method's own name hides it inside the class.
    Engine::Bounds box;
    if (!_sprite) return box;
    Rect area = LocalArea();
    glm::mat4 toWorld = GetObject().LocalToWorld();
    glm::vec2 corners[4] = {area.min, {area.Max().x, area.min.y}, area.Max(), {area.min.x, area.Max().y}};
    // All four corners are needed, since under rotation any of them can become an extreme of the
    // axis-aligned box.
    for (auto corner : corners) box.Encapsulate(glm::vec3(toWorld * glm::vec4(corner, 0, 1)));
    return box;
}

void SpriteRenderer::Draw(Renderer& renderer) {
    // A sprite can exist without a texture, so both pointers are checked.
    if (!_sprite || !_sprite->texture) return;
    // Bodies are drawn where interpolation puts them between physics steps.
    renderer.DrawSprite(*_sprite, Physics2D::DrawTransform(GetObject()), _color, _sortingLayer.Position(),
                        _order, _flipX, _flipY, _drawMode == SpriteDrawMode::Tiled ? _size : glm::vec2(0));
}

}  // namespace Engine
