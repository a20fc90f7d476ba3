/*
 * Draws a solid panel on the left half of an offscreen screen and one letter on the right half,
 * then reads pixels back to see that both arrived where their anchors put them.
 */
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

struct UiDrawTest : Testing::RenderFixture {};

// A panel and a text drawn over the world on a real (offscreen) screen.
TEST_F(UiDrawTest, PanelsAndGlyphsReachTheScreen) {
    auto& root = World::Get().CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetScaleMode(ScaleMode::ConstantPixelSize);
    auto& left = World::Get().CreateObject("Panel", &root);
    auto& panelRect = left.AddComponent<RectTransform>();
    panelRect.SetAnchors({0, 0}, {0.5f, 1});
    panelRect.SetOffsets({0, 0}, {0, 0});
    left.AddComponent<Image>().SetColor(Color::Hex(0xff0000ff));
    auto& right = World::Get().CreateObject("Text", &root);
    auto& textRect = right.AddComponent<RectTransform>();
    textRect.SetAnchors({0.5f, 0}, {1, 1});
    textRect.SetOffsets({0, 0}, {0, 0});
    auto& label = right.AddComponent<Label>();
    label.SetText("W");
    label.SetFontSize(30);
    label.SetAlignment(TextAlign::Center);
    Draw();

    EXPECT_EQ(At(10, 32), Rgb(0xff0000ff));
    int lit = 0, outside = 0;
    for (int y = 0; y < ScreenSize.y; ++y)
        for (int x = 32; x < ScreenSize.x; ++x) {
            Testing::Pixel p = At(x, y);
            // All three channels must pass 128, so a pixel in the panel's pure colour would not be
            // taken for part of the letter.
            bool bright = p.r > 128 && p.g > 128 && p.b > 128;
            // Rows 13 to 51 count as the letter's box. A bright pixel on another row, from column
            // 32 rightwards, goes to outside and fails the test.
            bool inGlyphBox = y > 12 && y < 52;
            if (bright) (inGlyphBox ? lit : outside)++;
        }
    EXPECT_GT(lit, 30) << "the glyph's pixels are drawn white";
    EXPECT_EQ(outside, 0) << "and only where the glyph is";
}
