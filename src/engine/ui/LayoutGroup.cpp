/*
 * Measures interface objects and writes child rectangles for columns, rows and grids.
 * PreferredSizeOf and LayoutGroup::PreferredSize call each other, so a nested group is measured
 * from its innermost children outwards. Arrange uses the same measurements, then hands each
 * child's final rectangle to Place, which overwrites the child's anchors, size delta and anchored
 * position. Nothing is cached between calls. The y axis points up, so children that start at the
 * top are placed by subtracting.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// Places a child's rectangle at `area` (parent layout units), whatever its anchors were.
void Place(RectTransform& child, Rect parent, Rect area) {
    // Both anchors meet at the parent's top-left corner, which makes the size delta the whole
    // size.
    child.SetAnchors({0, 1}, {0, 1});
    glm::vec2 anchorPoint = parent.min + glm::vec2(0, parent.size.y);
    child.SetSizeDelta(area.size);
    // Compute subtracts size times pivot again, so it is added here. With a parent at (0, 0) sized
    // 200x100, an area at (10, 60) sized 50x30 and a centred pivot, the position is (35, -25), and
    // Compute returns to (10, 60).
    child.SetAnchoredPosition(area.min - anchorPoint + area.size * child.Pivot());
}

// The child's weight in sharing free space. The default of -1 counts as 0, so it can't reduce the
// total.
float Flexible(const RectTransform& child, bool vertical) {
    auto* element = child.GetComponent<LayoutElement>();
    if (!element || !element->Enabled()) return 0;
    return std::max(0.0f, vertical ? element->FlexibleHeight() : element->FlexibleWidth());
}

}  // namespace

glm::vec2 PreferredSizeOf(const Object& object, float availableWidth) {
    // A negative axis means that nothing has given a size yet; each later step fills or overrides
    // the axes separately.
    glm::vec2 size(-1);
    // An enabled group hides the object's graphics from the measurement, so a background on the
    // same object doesn't widen it.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        size = group->PreferredSize(availableWidth);
    else
        for (auto* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled()) size = glm::max(size, graphic->PreferredSize(availableWidth));
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) {
            size.y = element->PreferredHeight();
        } else if (element->PreferredWidth() >= 0) {
            // The width is fixed now; the content's height follows from it.
            glm::vec2 again(-1);
            if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
                again = group->PreferredSize(size.x);
            else
                for (auto* graphic : object.GetComponents<Graphic>())
                    if (graphic->Enabled()) again = glm::max(again, graphic->PreferredSize(size.x));
            // Still -1 when there is neither a group nor an enabled graphic; the current height
            // then fills in below.
            size.y = again.y;
        }
    }
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // With meeting anchors the size delta is the size, even before any layout. Stretched
        // anchors depend on the parent, so the latest layout result is needed.
        glm::vec2 current =
            rect->AnchorMin() == rect->AnchorMax() ? rect->SizeDelta() : rect->LayoutRect().size;
        if (size.x < 0) size.x = current.x;
        if (size.y < 0) size.y = current.y;
    }
    return glm::max(size, glm::vec2(0));
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const Object& object = GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        if (auto* element = child.GetComponent<LayoutElement>();
            element && element->Enabled() && element->IgnoreLayout())
            continue;
        out.push_back(rect);
    }
    // Borrowed pointers in child order, which is also the order of placement.
    return out;
}

glm::vec2 LayoutGroup::PreferredSize(float availableWidth) const {
    auto children = Children();
    glm::vec2 pad{_padding.left + _padding.right, _padding.top + _padding.bottom};
    float inner = availableWidth > 0 ? std::max(0.0f, availableWidth - pad.x) : 0;
    // Leaving here also keeps the count above zero, which the grid's row division and the gap
    // count rely on.
    if (children.empty()) return pad;
    if (_kind == Kind::Grid) {
        int count = int(children.size());
        int columns = 1;
        // Fixed rows round the column count up, so 5 children in 4 rows give 2 columns and in fact
        // 3 rows. Otherwise one gap is added to the width because n cells have n - 1 gaps: width
        // 320, cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
        if (_constraint == Constraint::FixedColumnCount)
            columns = std::max(1, _constraintCount);
        else if (_constraint == Constraint::FixedRowCount)
            columns = (count + std::max(1, _constraintCount) - 1) / std::max(1, _constraintCount);
        else if (inner > 0)
            columns = std::max(1, int((inner + _spacing.x) / (_cellSize.x + _spacing.x)));
        else
            columns = count;
        columns = std::min(columns, count);
        // Rounds up so that a partly filled last row counts: 7 children in 3 columns take 3 rows.
        int rows = (count + columns - 1) / columns;
        return pad + glm::vec2(columns * _cellSize.x + (columns - 1) * _spacing.x,
                               rows * _cellSize.y + (rows - 1) * _spacing.y);
    }
    bool vertical = _kind == Kind::Vertical;
    glm::vec2 total{0};
    for (RectTransform* child : children) {
        // Only a column that controls width holds its children to the inner width, as Arrange
        // does; 0 lets them measure freely.
        glm::vec2 p = PreferredSizeOf(child->GetObject(), vertical && _controlWidth ? inner : 0);
        if (vertical) {
            total.x = std::max(total.x, p.x);
            total.y += p.y;
        } else {
            total.x += p.x;
            total.y = std::max(total.y, p.y);
        }
    }
    float gaps = float(children.size() - 1);
    if (vertical)
        total.y += gaps * _spacing.y;
    else
        total.x += gaps * _spacing.x;
    return total + pad;
}

void LayoutGroup::Arrange(Rect area) const {
    auto children = Children();
    if (children.empty()) return;
    Rect inner{{area.min.x + _padding.left, area.min.y + _padding.bottom},
               glm::max(glm::vec2(0), area.size - glm::vec2(_padding.left + _padding.right,
                                                            _padding.top + _padding.bottom))};
    // The alignment value is read as row * 3 + column, so 5 means middle row, right column. Half
    // of each index is the share of the leftover space put before the content.
    const int column = int(_childAlignment) % 3, row = int(_childAlignment) / 3;
    auto alignX = [&](float used) { return inner.min.x + (inner.size.x - used) * (column * 0.5f); };
    // Returns the top edge of the content. With 100 units inside, 40 used and the middle row, it
    // lies 30 below the inner top.
    auto alignTop = [&](float used) { return inner.Max().y - (inner.size.y - used) * (row * 0.5f); };

    if (_kind == Kind::Grid) {
        int count = int(children.size());
        // Same rules as in PreferredSize, but with the width really given.
        int columns;
        if (_constraint == Constraint::FixedColumnCount)
            columns = std::max(1, _constraintCount);
        else if (_constraint == Constraint::FixedRowCount)
            columns = (count + std::max(1, _constraintCount) - 1) / std::max(1, _constraintCount);
        else
            columns = std::max(1, int((inner.size.x + _spacing.x) / (_cellSize.x + _spacing.x)));
        columns = std::min(columns, count);
        int rows = (count + columns - 1) / columns;
        glm::vec2 used{columns * _cellSize.x + (columns - 1) * _spacing.x,
                       rows * _cellSize.y + (rows - 1) * _spacing.y};
        float left = alignX(used.x), top = alignTop(used.y);
        for (int i = 0; i < count; ++i) {
            // Hides the alignment row; alignTop captured the outer one and isn't affected.
            int row = i / columns;
            // A cell's minimum is its bottom edge, hence the extra cell height. With 3 columns,
            // cells of 100, gaps of 10, left 0 and top 300, child 4 lands at (110, 90).
            glm::vec2 cell{left + (i % columns) * (_cellSize.x + _spacing.x),
                           top - row * (_cellSize.y + _spacing.y) - _cellSize.y};
            Place(*children[i], area, {cell, _cellSize});
        }
        return;
    }

    bool vertical = _kind == Kind::Vertical;
    std::vector<glm::vec2> sizes;
    float mainTotal = 0, flexTotal = 0;
    for (RectTransform* child : children) {
        // An axis that the group doesn't control starts from what the child's own anchors give
        // within the area.
        glm::vec2 size = child->Compute(area).size;
        glm::vec2 preferred =
            PreferredSizeOf(child->GetObject(), vertical && _controlWidth ? inner.size.x : 0);
        if (vertical) {
            if (_controlWidth) size.x = inner.size.x;
            if (_controlHeight) size.y = preferred.y;
        } else {
            if (_controlHeight) size.y = inner.size.y;
            if (_controlWidth) size.x = preferred.x;
        }
        sizes.push_back(size);
        mainTotal += vertical ? size.y : size.x;
        flexTotal += Flexible(*child, vertical);
    }
    float spacing = vertical ? _spacing.y : _spacing.x;
    mainTotal += spacing * float(children.size() - 1);
    // Negative when the children don't fit; they are not shrunk and run past the inner rectangle.
    float free = (vertical ? inner.size.y : inner.size.x) - mainTotal;
    bool expand = vertical ? _expandHeight : _expandWidth;
    // With 60 free, weights 1 and 2 add 20 and 40, and a child without weight gets nothing.
    // Without any weights, three expanding children get 20 each.
    if (free > 0 && (flexTotal > 0 || expand)) {
        // Free space goes to flexible children, or to all alike when they are told to expand.
        for (size_t i = 0; i < children.size(); ++i) {
            float share =
                flexTotal > 0 ? Flexible(*children[i], vertical) / flexTotal : 1.0f / float(children.size());
            (vertical ? sizes[i].y : sizes[i].x) += free * share;
        }
        // The children now fill the main axis, so alignment no longer moves them along it.
        mainTotal += free;
    }
    float x = vertical ? 0 : alignX(mainTotal);
    float top = vertical ? alignTop(mainTotal) : 0;
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        Rect cell;
        cell.size = size;
        if (vertical) {
            // Across the main axis each child is aligned by its own size.
            cell.min = {alignX(size.x), top - size.y};
            top -= size.y + spacing;
        } else {
            cell.min = {x, alignTop(size.y) - size.y};
            x += size.x + spacing;
        }
        Place(*children[i], area, cell);
    }
}

}  // namespace Engine
