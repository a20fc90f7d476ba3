/*
 * Checks how text grids become sprite sheets, by baking small sources and comparing single pixels,
 * frame positions and messages. The fixture's Bake helper writes a source under the content folder
 * and bakes it with a freshly loaded palette; Pixel then reads the result back as one number. The
 * cases cover layout and outlines first, then frames derived from others or from a base file, then
 * rejected sources. A last test sends an image through the PNG encoder and decoder alone.
 */
#include "PixelSheet.h"

#include <gmock/gmock.h>

#include "BakeFixture.h"

using namespace Bake;

namespace {

class PixelSheetTest : public BakeFixture {
protected:
    // Errors in the source leave here as exceptions, which the test for bad sources relies on. A
    // second call with the same name overwrites the earlier source, so a loop over cases can reuse
    // one file.
    Sheet Bake(const std::string& relative, const std::string& text) {
        Write("content/" + relative, text);
        return BakePixels(Content() + "/" + relative, Content(),
                          Palette::Load(Content() + "/art/palette.yaml"));
    }
    // Packs the bytes with red highest and alpha lowest, so expected colours read as RRGGBBAA on a
    // machine of either byte order: opaque red is 0xff0000ff.
    static uint32_t Pixel(const Image& image, int x, int y) {
        const uint8_t* p = image.At(x, y);
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
};

TEST_F(PixelSheetTest, OutlinesFiguresAndLaysFramesOutWithPivots) {
    Sheet sheet = Bake("art/dot.pixels.yaml",
                       "size: [3, 3]\noutline: true\nframes:\n  a: |\n    ...\n    .r.\n    ...\n"
                       "  b: |\n    ...\n    ...\n    ..b\nanimations:\n  blink: {frames: [a, b], fps: 5}\n");
    // A 1-px outline pads each 3x3 grid to a 5x5 cell; two frames side by side.
    ASSERT_EQ(sheet.image.width, 10);
    ASSERT_EQ(sheet.image.height, 5);
    constexpr uint32_t red = 0xff0000ff, blue = 0x0000ffff, ink = 0x000000ff, clear = 0;
    EXPECT_EQ(Pixel(sheet.image, 2, 2), red);
    // The dot sits at (1, 1) in the grid, thus at (2, 2) in the padded cell; these are its four
    // edge neighbours.
    for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}})
        EXPECT_EQ(Pixel(sheet.image, x, y), ink) << x << "," << y;
    EXPECT_EQ(Pixel(sheet.image, 1, 1), clear);  // outlines follow edges, not corners
    // Frame b starts at x = 5, and its dot at grid (2, 2) moves to (3, 3) with the padding.
    EXPECT_EQ(Pixel(sheet.image, 5 + 3, 3), blue);
    // The dot touches the grid's border, so its outline falls in the padding column, the last one
    // of the cell.
    EXPECT_EQ(Pixel(sheet.image, 5 + 4, 3), ink);
    ASSERT_EQ(sheet.frames.size(), 2u);
    EXPECT_EQ(sheet.frames[1].x, 5);
    // The default pivot is the grid's bottom centre: 1.5 px + 1 px of outline across, 1 px up.
    EXPECT_FLOAT_EQ(sheet.frames[0].pivotX, 2.5f / 5);
    EXPECT_FLOAT_EQ(sheet.frames[0].pivotY, 1.0f / 5);
    EXPECT_THAT(sheet.Describe("dot.png"),
                ::testing::HasSubstr("sprites:\n  a: {rect: [0, 0, 5, 5], pivot: [0.5, 0.2]}\n"
                                     "  b: {rect: [5, 0, 5, 5], pivot: [0.5, 0.2]}\n"
                                     "frames:\n  blink: [a, b]\n"
                                     "animations:\n  blink: {frames: [a, b], fps: 5, loop: true}\n"));
}

// Each case derives d from the base's src, which is r.. over b.., and compares the baked pixels
// with a grid written as text.
TEST_F(PixelSheetTest, DerivedFramesAndRecoloursFollowTheirSource) {
    Write("content/art/base.pixels.yaml", "size: [3, 2]\nframes:\n  src: |\n    r..\n    b..\n");
    struct Case {
        const char* frame;
        const char* expected;  // the derived grid, row by row
    };
    // In the last case '_' erases the r beneath it while '.' lets the source show through, so r..
    // under _.r becomes ..r.
    const Case cases[] = {
        {"{from: src, flip: x}", "..r|..b"},
        {"{from: src, flip: y}", "b..|r.."},
        {"{from: src, shift: [1, 1]}", "...|.r."},
        {"{from: src, recolor: {r: b}}", "b..|b.."},
        {"{from: src, over: \"_.r\\n...\"}", "..r|b.."},
    };
    for (const auto& c : cases) {
        Sheet sheet = Bake("art/skin.pixels.yaml",
                           std::string("base: art/base\nrecolor: {b: k}\nframes:\n  d: ") + c.frame + "\n");
        // The base's src takes index 0 and d follows it, which is why the pixels below are read
        // from frames[1].
        ASSERT_EQ(sheet.frames.size(), 2u) << c.frame;
        std::string got;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                uint32_t p = Pixel(sheet.image, sheet.frames[1].x + x, y);
                // Turns colours back into grid letters; a colour that is neither clear, red nor
                // blue reads as k.
                got += p == 0 ? '.' : p == 0xff0000ff ? 'r' : p == 0x0000ffff ? 'b' : 'k';
            }
            if (y == 0) got += '|';
        }
        // The file's own recolour (b -> k) applies after the derivation.
        std::string expected = c.expected;
        // The table holds the grids before the file's recolour, so b is swapped here: b..|r.. is
        // compared as k..|r..
        for (auto& ch : expected)
            if (ch == 'b') ch = 'k';
        EXPECT_EQ(got, expected) << c.frame;
        EXPECT_EQ(sheet.inputs.size(), 2u);
    }
    // A patch draws on the base's drawn frame before frames derived from it are worked out.
    Sheet patched = Bake(
        "art/hat.pixels.yaml",
        "base: art/base\npatch:\n  - {frames: [src], over: \".b.\"}\nframes:\n  d: {from: src, flip: x}\n");
    // The patch turns the top row r.. into rb., and the flip makes that .br, so blue lands at 1
    // and red at 2.
    EXPECT_EQ(Pixel(patched.image, patched.frames[1].x + 1, 0), 0x0000ffffu);
    EXPECT_EQ(Pixel(patched.image, patched.frames[1].x + 2, 0), 0xff0000ffu);
}

// Each message must contain the given part, so the wording around it may change freely.
TEST_F(PixelSheetTest, BadSourcesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"size: [2, 1]\nframes:\n  a: |\n    rz\n", "'z' is not in the palette"},
        {"size: [2, 2]\nframes:\n  a: |\n    rr\n", "grid has 1 rows, expected 2"},
        {"size: [2, 1]\nframes:\n  a: |\n    rrr\n", "wider than 2"},
        {"size: [1, 1]\nframes:\n  a: r\n  b: {from: c}\n", "bad.pixels.yaml:4: unknown frame 'c'"},
        {"size: [1, 1]\nframes:\n  a: r\nanimations:\n  run: {frames: [a, z]}\n", "names unknown frame 'z'"},
        {"size: [1, 1]\nshadow: long\nframes:\n  a: r\n", "shadow is none, ground or drop"},
    };
    for (const auto& c : cases) {
        try {
            Bake("art/bad.pixels.yaml", c.text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message)) << c.text;
        }
    }
}

TEST(Png, RoundTripsEveryByte) {
    Image image(7, 5);
    // The cast wraps at 256, and the i / 7 term shifts the steps of 37 now and then. Alpha bytes
    // vary as well, so a codec that drops or premultiplies alpha would fail.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint8_t(i * 37 + i / 7);
    EXPECT_EQ(DecodePng(EncodePng(image)).pixels, image.pixels);
}

}  // namespace
