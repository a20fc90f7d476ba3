#pragma once
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Tiled };

template <>
struct EnumNames<SpriteDrawMode> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names = {{"Simple", 0}, {"Tiled", 1}};
        return names;
    }
};

/// Draws one sprite at its object's transform, tinted, optionally mirrored, or repeated over an
/// area in tiled mode.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// The tiled area in world units (tiled mode).
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }

    Engine::Bounds Bounds() const override;
    void Draw(Renderer& renderer) override;

private:
    /// The drawn area in the object's space: lower-left corner and size.
    Rect LocalArea() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    glm::vec2 _size{1};
};

}  // namespace Engine
