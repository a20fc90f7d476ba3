#pragma once
#include <vector>

#include "engine/render/text/TextLayout.h"
#include "engine/scene/Component.h"

namespace Engine {

class Object;
class RectTransform;

/// Space kept free inside a layout group's rectangle, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(Schema<Padding>& type);
};

/// Places the active children of its object in a column, a row or a grid, top-left first.
class LayoutGroup : public Component {
public:
    enum class Kind : uint8_t { Vertical, Horizontal, Grid };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
    static void Describe(Schema<LayoutGroup>& type);

    Kind GetKind() const { return _kind; }
    void SetKind(Kind kind) { _kind = kind; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    void SetPadding(Padding padding) { _padding = padding; }
    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetConstraint(Constraint constraint, int count) {
        _constraint = constraint, _constraintCount = count;
    }
    void SetChildAlignment(TextAlign alignment) { _childAlignment = alignment; }
    void SetControlChildSize(bool width, bool height) { _controlWidth = width, _controlHeight = height; }
    void SetChildForceExpand(bool width, bool height) { _expandWidth = width, _expandHeight = height; }

    /// The children that take part: active, with a rectangle, not set to ignore layout.
    std::vector<RectTransform*> Children() const;
    /// Sets the children's rectangles inside `area` (the group's own rectangle, canvas units).
    void Arrange(Rect area) const;
    /// Size the group wants for its children when `availableWidth` (or any, when 0) is given.
    glm::vec2 PreferredSize(float availableWidth) const;

private:
    Kind _kind = Kind::Vertical;
    Padding _padding;
    glm::vec2 _spacing{0};
    TextAlign _childAlignment = TextAlign::TopLeft;
    bool _controlWidth = true;   ///< Rows and columns set their children's width...
    bool _controlHeight = true;  ///< ...and height to the preferred ones.
    bool _expandWidth = true;    ///< Children share the free width...
    bool _expandHeight = false;  ///< ...and height.
    glm::vec2 _cellSize{100};    ///< Grid cells.
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

/// Overrides what layout groups and size fitters take as an object's size.
class LayoutElement : public Component {
public:
    static void Describe(Schema<LayoutElement>& type);
    bool IgnoreLayout() const { return _ignoreLayout; }
    /// Negative: no preference (the content decides).
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    float FlexibleWidth() const { return _flexibleWidth; }
    float FlexibleHeight() const { return _flexibleHeight; }

private:
    bool _ignoreLayout = false;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

/// Sizes its object's rectangle to the preferred size of what it holds.
class ContentSizeFitter : public Component {
public:
    enum class Fit : uint8_t { Unconstrained, PreferredSize };
    static void Describe(Schema<ContentSizeFitter>& type);
    Fit Horizontal() const { return _horizontalFit; }
    Fit Vertical() const { return _verticalFit; }
    void SetFit(Fit horizontal, Fit vertical) { _horizontalFit = horizontal, _verticalFit = vertical; }

private:
    Fit _horizontalFit = Fit::Unconstrained;
    Fit _verticalFit = Fit::PreferredSize;
};

/// Preferred size of any interface object: its layout element, else its layout group, else its
/// graphics, else its current size.
glm::vec2 PreferredSizeOf(const Object& object, float availableWidth);

}  // namespace Engine
