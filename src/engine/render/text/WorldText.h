#pragma once
#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace Engine {

class Font;

/// A text drawn in the world at its object's transform (score popups, signs): its alignment
/// says which point of the text sits on the object's origin.
class WorldText : public Drawable {
public:
    static void Describe(Schema<WorldText>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    void SetAlignment(TextAlign alignment) { _alignment = alignment; }
    bool Literal() const { return _literal; }
    void SetLiteral(bool literal) { _literal = literal; }
    /// A rim of `width` world units around every glyph, so that the text reads over any ground.
    void SetOutline(Color color, float width) { _outlineColor = color, _outlineWidth = width; }

    /// This frame's quads in world space.
    std::vector<DrawQuad> BuildQuads();
    const TextLayout& CurrentLayout() const { return _layout; }

    Engine::Bounds Bounds() const override;
    void Draw(Renderer& renderer) override;

private:
    std::string _text;
    std::shared_ptr<Font> _font;
    float _size = 0.5f;  ///< Em size in world units.
    Color _color;
    TextAlign _alignment = TextAlign::Center;
    bool _literal = false;
    float _wrapWidth = 0;       ///< World units; 0 keeps each line whole.
    float _pixelsPerUnit = 64;  ///< Glyph resolution per world unit.
    Color _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 0;
    TextLayout _layout;
};

}  // namespace Engine
