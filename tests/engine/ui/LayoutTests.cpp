/*
 * Checks the numbers that come out of UI layout: canvas scale, anchored rectangles, pivots, layout
 * groups, panels fitted to text and canvases placed in the world. The tests build a small tree
 * under a canvas and, where rectangles are read, run at least one frame first so that layout has
 * been applied. CanvasRect is compared in canvas units, while ScreenRect is compared in pixels, or
 * in world units for a world-space canvas. Expected values are worked out by hand from the sizes,
 * margins and paddings set in the same test.
 */
#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

using namespace Engine;

namespace {

// Touching the outer edge counts as inside, and the slack absorbs float rounding: a left edge at
// -0.005 passes against 0, one at -0.02 does not.
bool Inside(Rect inner, Rect outer) {
    const float slack = 0.01f;
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.Max().x <= outer.Max().x + slack && inner.Max().y <= outer.Max().y + slack;
}

// The comparisons are strict, so rectangles that share only an edge do not overlap: spans 0 to 10
// and 10 to 20 fail on 10 < 10.
bool Overlap(Rect a, Rect b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

}  // namespace

struct LayoutTest : UiTest {};

// The expected scales are ratios to 1920 by 1080. At 2400x1080 the width ratio is 1.25 and the
// height ratio 1, so match 0 gives 1.25 and match 1 gives 1. Where both ratios agree, as at
// 1280x720 with 2/3 each, the match value makes no difference.
TEST_F(LayoutTest, ScaleFactorBlendsWidthAndHeightMatch) {
    struct Case {
        glm::ivec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},          {{3840, 2160}, 0.3f, 2.0f}, {{1280, 720}, 0.5f, 2.0f / 3},
        {{2400, 1080}, 0.0f, 1.25f},         {{2400, 1080}, 1.0f, 1.0f}, {{1024, 768}, 1.0f, 768.0f / 1080},
        {{1024, 768}, 0.0f, 1024.0f / 1920},
    };
    Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SetScreen(c.screen);
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // Canvas size times scale must give the screen back: 2400 pixels at scale 1.25 is a canvas
        // 1920 units wide.
        EXPECT_NEAR(canvas.Size().x * canvas.ScaleFactor(), float(c.screen.x), 1e-2);
    }
    // The last case left a 1024x768 screen behind, so a factor of exactly 1 shows that this mode
    // ignores the screen size.
    canvas.SetScaleMode(ScaleMode::ConstantPixelSize);
    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
}

// Panels at the nine anchor points and a bar stretched along the bottom, on a wide phone, a
// laptop and a 4:3 tablet: every one stays on screen, none overlaps another, and each keeps its
// margin from its anchor in scaled units.
TEST_F(LayoutTest, AnchoredPanelsFitPhoneLaptopAndTablet) {
    const float margin = 20;
    const glm::vec2 panel{300, 120};
    Canvas& canvas = MakeCanvas();
    std::vector<std::pair<glm::vec2, RectTransform*>> panels;
    for (float y : {0.0f, 0.5f, 1.0f})
        for (float x : {0.0f, 0.5f, 1.0f}) {
            glm::vec2 anchor{x, y};
            // Anchor (0, 0) gives (20, 20), anchor (1, 0.5) gives (-20, 0), and the centre gives
            // no shift at all.
            glm::vec2 inward = (glm::vec2(0.5f) - anchor) * 2.0f * margin;  // Away from the edges.
            auto& object = MakeRect(canvas.GetObject(), "panel", anchor, inward, panel);
            panels.push_back({anchor, object.GetComponent<RectTransform>()});
        }
    auto& barObject = World::Get().CreateObject("bar", &canvas.GetObject());
    auto& bar = barObject.AddComponent<RectTransform>();
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    // With anchors on both bottom corners the offsets are distances from those corners: 40 units
    // in at each side, from 160 to 260 units up. That starts above the bottom row of panels, which
    // ends at 20 + 120 = 140.
    bar.SetOffsets({40, 160}, {-40, 260});

    for (glm::ivec2 size : {glm::ivec2(2400, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
        SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
        // The size has to change before the frame and before the scale is read, since both the
        // layout and the expected values depend on it.
        SetScreen(size);
        Frames(1);
        const float scale = canvas.ScaleFactor();
        const Rect screenRect{{0, 0}, glm::vec2(size)};
        for (size_t i = 0; i < panels.size(); ++i) {
            auto [anchor, rect] = panels[i];
            Rect r = rect->ScreenRect();
            EXPECT_TRUE(Inside(r, screenRect)) << "panel at " << anchor.x << "," << anchor.y;
            EXPECT_NEAR(r.size.x, panel.x * scale, 0.01f);
            // The panel's pivot sits on its anchor point, moved inward by the scaled margin.
            glm::vec2 pivotPoint = r.min + r.size * anchor;
            // For the top-right panel at 1280x720, where the scale is 2/3, this gives x = 1280 -
            // 20 * 2/3, about 1266.67.
            glm::vec2 expected =
                glm::vec2(size) * anchor + (glm::vec2(0.5f) - anchor) * 2.0f * margin * scale;
            EXPECT_NEAR(pivotPoint.x, expected.x, 0.01f);
            EXPECT_NEAR(pivotPoint.y, expected.y, 0.01f);
            // Starting at i + 1 compares each pair of panels once and never a panel with itself.
            for (size_t j = i + 1; j < panels.size(); ++j)
                EXPECT_FALSE(Overlap(r, panels[j].second->ScreenRect())) << "panels " << i << " and " << j;
        }
        Rect b = bar.ScreenRect();
        EXPECT_NEAR(b.min.x, 40 * scale, 0.01f);
        EXPECT_NEAR(b.Max().x, float(size.x) - 40 * scale, 0.01f);
        EXPECT_NEAR(b.min.y, 160 * scale, 0.01f);
        // The height is the difference of the vertical offsets, 260 - 160, in scaled units.
        EXPECT_NEAR(b.size.y, 100 * scale, 0.01f);
    }
}

TEST_F(LayoutTest, ScaleTurnsAboutThePivotAndCornersFollow) {
    SetScreen({1920, 1080});
    Canvas& canvas = MakeCanvas();
    auto& parent = MakeRect(canvas.GetObject(), "parent", {0.5f, 0.5f}, {0, 0}, {400, 200});
    parent.SetLocalScale({2, 2, 1});
    auto& child = MakeRect(parent, "child", {0, 0}, {10, 10}, {50, 50});
    Frames(1);
    Rect p = parent.GetComponent<RectTransform>()->ScreenRect();
    // The parent's 400x200 doubles to 800x400 around its centre at (960, 540), so its lower-left
    // corner is at 960 - 400 and 540 - 200.
    EXPECT_EQ(p.min, glm::vec2(560, 340));
    EXPECT_EQ(p.size, glm::vec2(800, 400));
    auto corners = child.GetComponent<RectTransform>()->GetWorldCorners();
    // The child sits 10 units in from the parent's corner: 20 pixels after the parent's scale.
    EXPECT_EQ(glm::vec2(corners[0]), p.min + glm::vec2(20));
    // The child's far corner is 10 + 50 = 60 units in, which the parent's scale turns into 120
    // pixels.
    EXPECT_EQ(glm::vec2(corners[2]), p.min + glm::vec2(120));
    // Corner 1 shares the right edge with corner 2, and corner 3 shares the top edge, so the
    // corners run lower left, lower right, upper right, upper left.
    EXPECT_EQ(corners[1].x, corners[2].x);
    EXPECT_EQ(corners[3].y, corners[2].y);
}

TEST_F(LayoutTest, GroupsPlaceChildrenInColumnsRowsAndGrids) {
    SetScreen({1920, 1080});
    Canvas& canvas = MakeCanvas();
    auto& holder = MakeRect(canvas.GetObject(), "holder", {0, 1}, {100, -100}, {500, 400});
    auto& group = holder.AddComponent<LayoutGroup>();
    // The holder spans x from 100 to 600, so 10 on the left and 10 on the right start children at
    // 110 and leave them 480 wide. The 20 is taken off the top.
    group.SetPadding({10, 10, 20, 0});
    group.SetSpacing({5, 8});
    std::vector<RectTransform*> items;
    for (int i = 0; i < 5; ++i) {
        auto& item = MakeRect(holder, "item", {0.5f, 0.5f}, {0, 0}, {60, 40});
        items.push_back(item.GetComponent<RectTransform>());
    }
    items[3]->GetObject().SetActive(false);  // Inactive children take no place.
    const float top = 1080 - 100 - 20;       // Holder's top, minus the top padding.

    group.SetKind(LayoutGroup::Kind::Vertical);
    Frames(1);
    float expectedTop = top;
    // Item 3 is inactive, so item 4 follows item 2 without a gap. The tops fall by 48 each time:
    // 960, 912, 864, 816.
    for (int i : {0, 1, 2, 4}) {
        Rect r = items[size_t(i)]->CanvasRect();
        EXPECT_NEAR(r.Max().y, expectedTop, 1e-3) << "row " << i;
        EXPECT_NEAR(r.min.x, 110, 1e-3);
        EXPECT_NEAR(r.size.x, 480, 1e-3) << "the column gives its width to the children";
        expectedTop -= 40 + 8;
    }

    group.SetKind(LayoutGroup::Kind::Horizontal);
    // Without size control or expansion, each child's own size sets the step. The items are put
    // back to 60x40 because the column had made them 480 wide. Left edges then run 110, 175, 240,
    // 305.
    group.SetControlChildSize(false, false);
    group.SetChildForceExpand(false, false);
    for (auto* item : items) item->SetSizeDelta({60, 40});
    Frames(1);
    float left = 110;
    for (int i : {0, 1, 2, 4}) {
        Rect r = items[size_t(i)]->CanvasRect();
        EXPECT_NEAR(r.min.x, left, 1e-3) << "column " << i;
        EXPECT_NEAR(r.Max().y, top, 1e-3);
        left += 60 + 5;
    }

    group.SetKind(LayoutGroup::Kind::Grid);
    // The grid gives each child the cell's size, whatever size was set on the item before.
    group.SetCellSize({100, 50});
    group.SetConstraint(LayoutGroup::Constraint::FixedColumnCount, 3);
    Frames(1);
    Rect fourth = items[4]->CanvasRect();  // Fourth active child: second row, first column.
    EXPECT_NEAR(fourth.min.x, 110, 1e-3);
    EXPECT_NEAR(fourth.Max().y, top - 50 - 8, 1e-3);
    EXPECT_EQ(fourth.size, glm::vec2(100, 50));
    // Third column: two steps of cell width plus spacing, 100 + 5 each, which puts it at 320.
    EXPECT_NEAR(items[2]->CanvasRect().min.x, 110 + 2 * 105, 1e-3);
}

// A panel that sizes to its text, with a preferred width that forces its label to wrap.
TEST_F(LayoutTest, FittedPanelFollowsItsWrappedLabel) {
    SetScreen({1920, 1080});
    Canvas& canvas = MakeCanvas();
    auto& panel = MakeRect(canvas.GetObject(), "panel", {0, 1}, {0, 0}, {10, 10});
    auto& group = panel.AddComponent<LayoutGroup>();
    group.SetPadding({8, 8, 8, 8});
    auto& fitter = panel.AddComponent<ContentSizeFitter>();
    fitter.SetFit(ContentSizeFitter::Fit::PreferredSize, ContentSizeFitter::Fit::PreferredSize);
    auto& labelObject = MakeRect(panel, "text", {0, 1}, {0, 0}, {10, 10});
    auto& label = labelObject.AddComponent<Label>();
    label.SetFontSize(24);
    label.SetText("A tooltip text that is long enough to need several lines at a narrow width.");
    Frames(1);
    Rect oneLine = panel.GetComponent<RectTransform>()->CanvasRect();
    // The 16 is the padding of 8 on both sides.
    EXPECT_NEAR(oneLine.size.x, label.PreferredWidth() + 16, 0.5f);
    // A box fitted to one line holds it on every screen, whatever the glyphs round to there.
    for (glm::ivec2 size :
         {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080), glm::ivec2(1920, 1080)}) {
        SetScreen(size);
        Frames(1);
        // The draw list is built for the new screen before the line count is read, so the count
        // describes the text as drawn there.
        canvas.BuildDrawList();
        EXPECT_EQ(label.CurrentLayout().lineCount, 1) << size.x << "x" << size.y;
    }

    auto& element = panel.AddComponent<LayoutElement>();
    element.SetPreferredWidth(400);
    // The height depends on where the label breaks, and the breaks depend on the new width, so
    // layout gets two frames to settle.
    Frames(2);
    Rect wrapped = panel.GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(wrapped.size.x, 400, 1e-3);
    // Taking the 16 units of padding off the first height leaves one line of text. More than two
    // and a half of those cannot come from two lines.
    EXPECT_GT(wrapped.size.y, 2.5f * (oneLine.size.y - 16)) << "the label wraps to three lines or more";
    EXPECT_NEAR(wrapped.size.y, label.PreferredHeight() + 16, 0.5f);
    canvas.BuildDrawList();
    EXPECT_GE(label.CurrentLayout().lineCount, 3);
}

// A 200x100 canvas at scale 0.01 covers 2 by 1 world units around (10, 5). Its top-right corner is
// therefore at (11, 5.5), and the 100 unit sign is 1 world unit wide. ScreenRect is compared in
// world units here.
TEST_F(LayoutTest, WorldSpaceCanvasPlacesItsRectanglesAtItsObject) {
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    Object& root = canvas.GetObject();
    root.SetPosition({10, 5, 0});
    root.SetLocalScale({0.01f, 0.01f, 1});
    auto& sign = MakeRect(root, "Sign", {0.5f, 0.5f}, {0, 0}, {100, 50});
    auto& corner = MakeRect(root, "Corner", {1, 1}, {0, 0}, {20, 20});
    for (glm::ivec2 size : {glm::ivec2(2400, 1080), glm::ivec2(1024, 768)}) {
        SetScreen(size);
        Frames(1);
        EXPECT_EQ(canvas.Size(), glm::vec2(200, 100)) << "the screen does not matter";
        Rect r = sign.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(r.Center().x, 10, 1e-4);
        EXPECT_NEAR(r.Center().y, 5, 1e-4);
        EXPECT_NEAR(r.size.x, 1, 1e-4);
        auto corners = corner.GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, 11, 1e-4) << "the canvas's top-right corner";
        EXPECT_NEAR(corners[2].y, 5.5f, 1e-4);
    }
}
