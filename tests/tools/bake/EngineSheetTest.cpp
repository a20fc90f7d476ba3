// The engine reads what the baker writes: sheets, their sprites, pivots and frame lists.
#include <gtest/gtest.h>

#include "BakeFixture.h"
#include "Baker.h"
#include "engine/render/Sprite.h"

namespace {

class EngineSheetTest : public BakeFixture {};

// Runs the real baker and hands its files to the engine's own loader, so a change to the sheet
// format on one side alone fails here.
TEST_F(EngineSheetTest, BakedSheetsLoadWithTheirSpritesAndFrameLists) {
    Write("content/art/imp.pixels.yaml",
          "size: [4, 4]\noutline: true\nshadow: ground\nframes:\n  a: |\n    .rr.\n    rbbr\n    rbbr\n    "
          ".rr.\n"
          "  b: {from: a, flip: y}\nanimations:\n  walk: {frames: [a, b, a], fps: 6}\n");
    Write(
        "content/art/ui/box.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"6\"><rect width=\"10\" height=\"6\" "
        "fill=\"#ff0000\"/></svg>");
    Write("content/art/ui/box.svg.yaml", "width: 20\nborder: [2, 2, 2, 2]\npivot: [0, 1]\n");
    // One worker, no forced rebake, and an empty tool path, so the baker's own age plays no part
    // in the date check.
    Bake::BakeReport report = Bake::BakeAll({Content(), Baked(), 1, false, ""});
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();

    auto sheet = Engine::SpriteSheet::Load(Baked() + "/art/imp.png");
    ASSERT_TRUE(sheet) << sheet.error;
    ASSERT_EQ(sheet->All().size(), 2u);
    auto b = sheet->Find("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pixels.min, glm::vec2(6, 0));  // 4 px plus 1 px of padding on each side
    EXPECT_EQ(b->pixels.size, glm::vec2(6, 6));
    // The default pivot is the grid's bottom centre measured in the padded cell: (2 + 1) / 6
    // across and 1 / 6 up.
    EXPECT_EQ(b->pivot, glm::vec2(0.5f, 1.0f / 6));
    EXPECT_EQ(b->pixelsPerUnit, 16);
    const Engine::SpriteAnimation* walk = sheet->Animation("walk");
    ASSERT_TRUE(walk);
    // The list names a twice, so it holds three entries although the sheet has two sprites.
    EXPECT_EQ(walk->frames.size(), 3u);
    EXPECT_EQ(walk->frames.at(1), b);
    EXPECT_EQ(walk->fps, 6);
    // The source sets no loop, so this pins the default.
    EXPECT_TRUE(walk->loop);

    auto box = Engine::SpriteSheet::Load(Baked() + "/art/ui/box.png");
    ASSERT_TRUE(box) << box.error;
    ASSERT_TRUE(box->Find("box"));
    // The companion file asks for a width of 20 for a 10 by 6 drawing, so the height doubles along
    // with it to 12.
    EXPECT_EQ(box->Find("box")->pixels.size, glm::vec2(20, 12));
    EXPECT_EQ(box->Find("box")->pivot, glm::vec2(0, 1));
    EXPECT_EQ(box->Find("box")->border, glm::vec4(2, 2, 2, 2));
}

}  // namespace
