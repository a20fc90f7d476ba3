#pragma once
#include <memory>
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Font;

/// A text in its rectangle. Markup (<b>, <color=#rrggbb>, <size=n>) is read unless the label is
/// literal; a literal label shows every character as typed, which is how text from players and
/// servers must be shown.
class Label : public Graphic {
public:
    Label() { _raycastTarget = false; }
    static void Describe(Schema<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    bool Literal() const { return _literal; }
    void SetLiteral(bool literal) { _literal = literal; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    TextAlign Alignment() const { return _alignment; }
    void SetAlignment(TextAlign alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    /// A rim of `width` canvas units around every glyph, so that text reads over any ground.
    void SetOutline(Color color, float width) { _outlineColor = color, _outlineWidth = width; }

    /// Canvas units the text takes without wrapping, and its height when wrapped at the
    /// label's current width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    glm::vec2 PreferredSize(float availableWidth) const override;
    /// Canvas units the text is moved left inside its rectangle (a text field keeps its caret in view).
    float ScrollX() const { return _scrollX; }
    void SetScrollX(float scroll) { _scrollX = scroll; }
    /// The font size used in the latest drawing (differs from FontSize when auto-sized).
    float ShownSize() const { return _shownSize; }
    /// The layout of the latest drawing: every placed character with its place.
    const TextLayout& CurrentLayout() const { return _layout; }

    void Draw(const UiDrawContext& context, Engine::Rect area) override;

private:
    TextSettings Settings(glm::vec2 box, float pixelsPerUnit) const;
    float MeasureScale() const;

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 32;
    TextAlign _alignment = TextAlign::TopLeft;
    bool _wrap = true;
    bool _literal = false;
    bool _autoSize = false;
    float _minSize = 10;
    float _maxSize = 72;
    float _lineSpacing = 1;
    float _scrollX = 0;
    Color _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 0;

    // The latest layout, kept while nothing it depends on changes.
    TextLayout _layout;
    std::string _layoutText;
    TextSettings _layoutSettings;
    bool _layoutValid = false;
    float _shownSize = 0;
};

}  // namespace Engine
