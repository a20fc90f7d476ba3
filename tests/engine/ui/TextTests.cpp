/*
 * Checks markup parsing, line layout and outlines. Some tests call ParseMarkup and TextLayout
 * directly; others put a Label on a canvas and read the characters back from its draw list. Shown
 * and WithoutSpaces bring drawn and expected text to the same form, and Settings builds the input
 * for a layout. The fixture starts each test with a new world, so the canvases and objects built
 * here are not shared between tests.
 */
#include "UiFixture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/WorldText.h"

using namespace Engine;

namespace {

/// The characters with a picture, in drawing order.
std::u32string Shown(const UiDrawList& list) {
    std::u32string out;
    // Quads with glyph 0, such as outline rims, carry no character and are skipped.
    for (const UiQuad& q : list)
        if (q.glyph) out.push_back(q.glyph);
    return out;
}

std::u32string WithoutSpaces(std::string_view text) {
    // Decoding comes first so that the comparison is by character: é is two bytes in UTF-8 but one
    // code point here. Only the plain space is removed; line breaks would stay.
    std::u32string out = DecodeUtf8(text);
    std::erase(out, U' ');
    return out;
}

TextSettings Settings(float width, float size = 24) {
    TextSettings s;
    s.size = size;
    // The height is left at 0. Tests that want no wrapping pass a width of 0 as well.
    s.box = {width, 0};
    return s;
}

}  // namespace

struct TextTest : UiTest {};

TEST_F(TextTest, LiteralLabelsShowMarkupAsTyped) {
    struct Case {
        const char* text;
        const char* rich;  ///< What a label that reads markup shows.
    } cases[] = {
        {"<b>Bold</b> and <color=#ff0000>red</color>", "Bold and red"},
        {"<size=48>big</size> small", "big small"},
        {"<color=#FF958B>Password must be longer", "Password must be longer"},
        {"a <blink>b</blink> c", "a <blink>b</blink> c"},  // Unknown tags stay.
        {"x < y > z </b>", "x < y > z </b>"},              // A stray closing tag stays.
        {"<color=#12345>bad</color>", "<color=#12345>bad</color>"},
        {"1 <lt>b> 2", "1 <b> 2"},
        {"caf\xC3\xA9 \xE6\x97\xA5", "caf\xC3\xA9 \xE6\x97\xA5"},
    };
    // This equals the default reference size of MakeCanvas, so one canvas unit is one screen
    // pixel.
    SetScreen({1920, 1080});
    Canvas& canvas = MakeCanvas();
    auto& object = MakeRect(canvas.GetObject(), "label", {0.5f, 0.5f}, {0, 0}, {1600, 200});
    auto& label = object.AddComponent<Label>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label.SetText(c.text);
        // The label is shared by the cases and the previous one left it literal, so the flag is
        // set back before the rich reading.
        label.SetLiteral(false);
        EXPECT_EQ(Shown(canvas.BuildDrawList()), WithoutSpaces(c.rich));
        // The text is not set again: changing the flag alone has to change what the next draw list
        // holds.
        label.SetLiteral(true);
        EXPECT_EQ(Shown(canvas.BuildDrawList()), WithoutSpaces(c.text));
    }
}

TEST_F(TextTest, EscapedTextShowsAsTypedInsideMarkup) {
    TextSettings s = Settings(0);
    for (const char* stranger : {"<b>Mal</b>", "<lt>", "a<color=#ff0000>b", "<<>>", "plain"}) {
        // The stranger's text follows a closed bold tag, so any bold or colour on it could only
        // come from its own tags being obeyed.
        std::string line = "<b>Damaged by</b> " + EscapeMarkup(stranger);
        std::u32string shown;
        for (const StyledChar& c : ParseMarkup(line, s)) shown.push_back(c.codepoint);
        EXPECT_EQ(shown, DecodeUtf8(std::string("Damaged by ") + stranger));
        // The last character shows whether a tag leaked. If the one in "a<color=#ff0000>b" took
        // effect, b would be red instead of s.color.
        auto chars = ParseMarkup(line, s);
        EXPECT_FALSE(chars.back().bold) << stranger;
        EXPECT_EQ(chars.back().color, s.color) << stranger;
    }
}

TEST_F(TextTest, MarkupSetsBoldColourAndSize) {
    TextSettings s = Settings(0);
    s.color = {0.5f, 0.5f, 0.5f, 0.5f};
    // Tags yield no characters, so a, b, c, d and e land at indexes 0 to 4. The tags nest, so d is
    // bold, green and size 10 at once, and e is back to the label's own style.
    auto chars = ParseMarkup("a<b>b<color=#00ff00>c<size=10>d</size></color></b>e", s);
    // An assertion, because the checks below index up to 4.
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_FALSE(chars[0].bold);
    EXPECT_TRUE(chars[1].bold && chars[2].bold && chars[3].bold);
    EXPECT_FALSE(chars[4].bold);
    EXPECT_EQ(chars[1].color, s.color);
    EXPECT_EQ(chars[2].color, (Color{0, 1, 0, 0.5f})) << "a tag's colour keeps the label's alpha";
    EXPECT_EQ(chars[3].size, 10);
    EXPECT_EQ(chars[4].size, s.size);
    EXPECT_EQ(chars[4].color, s.color);

    // Both layouts use the same letters and settings, so a difference in width can only come from
    // the bold tag.
    TextLayout bold = TextLayout::Build("<b>MMMM</b>", s), plain = TextLayout::Build("MMMM", s);
    EXPECT_GT(bold.size.x, plain.size.x) << "bold text comes from the bold face";
}

TEST_F(TextTest, WrapsAtSpacesAndBreaksWordsLongerThanTheLine) {
    struct Case {
        const char* text;
        float width;
        // A lower bound, as the exact break positions depend on the font's widths.
        int minLines;
    } cases[] = {
        {"antidisestablishmentarianism", 120, 3},
        {"one two three four five six", 150, 2},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 60,
         2},  // No spaces at all.
        {"short", 400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout = TextLayout::Build(c.text, Settings(c.width));
        EXPECT_GE(layout.lineCount, c.minLines);
        EXPECT_LE(layout.size.x, c.width + 0.01f);
        std::u32string placed;
        int line = -1;
        for (const PlacedGlyph& g : layout.glyphs) {
            EXPECT_LE(g.rect.Max().x, c.width + 0.5f) << "glyph past the right edge";
            if (g.line != line) {
                EXPECT_NE(g.codepoint, U' ') << "a wrapped line starts with a space";
                line = g.line;
            }
            // Spaces are left out on both sides, so the comparison does not depend on whether the
            // layout keeps a glyph for a space at a break.
            if (g.codepoint != U' ') placed.push_back(g.codepoint);
        }
        EXPECT_EQ(placed, WithoutSpaces(c.text)) << "every character is kept, in order";
    }
    // Lines go down the box, and an explicit line break keeps the next line's indent.
    TextLayout two = TextLayout::Build("ab\n  cd", Settings(0));
    ASSERT_EQ(two.lineCount, 2);
    // Layout y grows upwards, so the second line has the smaller y.
    EXPECT_LT(two.glyphs.back().rect.min.y, two.glyphs.front().rect.min.y);
    // The last glyph, d, stands after two spaces and c, while glyph 1, b, stands only after a. If
    // the indent were dropped, d would follow c alone.
    EXPECT_GT(two.glyphs.back().penX, two.glyphs[1].penX);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsBox) {
    const glm::vec2 box{600, 300};
    struct Case {
        TextAlign align;
        float column, row;  ///< 0, 0.5 or 1: share of the free space left of and above the text.
    } cases[] = {{TextAlign::TopLeft, 0, 0}, {TextAlign::Center, 0.5f, 0.5f}, {TextAlign::BottomRight, 1, 1},
                 {TextAlign::Top, 0.5f, 0},  {TextAlign::Left, 0, 0.5f},      {TextAlign::BottomLeft, 0, 1}};
    auto place = [&](TextAlign align) {
        TextSettings s = Settings(box.x, 32);
        // Replaces the zero height from Settings, since vertical alignment needs a box height to
        // share out.
        s.box = box;
        s.alignment = align;
        return TextLayout::Build("Align me", s);
    };
    const TextLayout topLeft = place(TextAlign::TopLeft);
    const float freeX = box.x - topLeft.size.x, freeY = box.y - topLeft.size.y;
    // Without free space the alignments would all coincide and the comparisons below would prove
    // nothing.
    ASSERT_GT(freeX, 0);
    ASSERT_GT(freeY, 0);
    EXPECT_NEAR(topLeft.glyphs.front().penX, 0, 1e-3);
    for (const Case& c : cases) {
        TextLayout layout = place(c.align);
        ASSERT_EQ(layout.glyphs.size(), topLeft.glyphs.size());
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            // Each glyph is compared with its twin in the top-left layout, so the whole text must
            // shift as one block. Center, for example, moves it by half of freeX to the right and
            // half of freeY down.
            glm::vec2 moved = layout.glyphs[i].rect.min - topLeft.glyphs[i].rect.min;
            EXPECT_NEAR(moved.x, freeX * c.column, 0.01f) << int(c.align);
            // Negative because y grows upwards: row 1 lowers the text by all of freeY.
            EXPECT_NEAR(moved.y, -freeY * c.row, 0.01f) << int(c.align);
        }
    }
}

TEST_F(TextTest, KerningPullsPairsTogether) {
    TextSettings s = Settings(0, 64);
    float pair = TextLayout::Build("AV", s).size.x;
    // The width without kerning: the full advance of A, then V laid out alone with no neighbour to
    // pull it closer.
    float apart = TextLayout::Build("A", s).glyphs[0].advance + TextLayout::Build("V", s).size.x;
    EXPECT_LT(pair, apart);
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
    TextSettings s;
    s.box = {300, 80};
    const char* text = "Fit this text into the box";
    // The search runs between 8 and 100. A result strictly inside these limits shows that the box
    // decided it and not a limit.
    float size = TextLayout::FitSize(text, s, 8, 100);
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 100);
    // Lays the text out again at a given size and tests both directions, with a small allowance
    // for rounding.
    auto fits = [&](float at) {
        s.size = at;
        TextLayout layout = TextLayout::Build(text, s);
        return layout.size.x <= s.box.x + 0.01f && layout.size.y <= s.box.y + 0.01f;
    };
    EXPECT_TRUE(fits(size));
    // One unit more must overflow, so the size found is less than one unit below the largest that
    // fits.
    EXPECT_FALSE(fits(size + 1));
}

TEST_F(TextTest, OutlinesRimEveryGlyphBeneathTheText) {
    SetScreen({1920, 1080});
    Canvas& canvas = MakeCanvas();
    auto& object = MakeRect(canvas.GetObject(), "label", {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto& label = object.AddComponent<Label>();
    label.SetText("Hi");
    const Color rim{0, 0, 0, 1};
    label.SetOutline(rim, 2);
    const UiDrawList& drawn = canvas.BuildDrawList();
    // The bounds start inside out, so the first quad of either kind sets both of its corners.
    glm::vec2 glyphLo(1e9f), glyphHi(-1e9f), rimLo(1e9f), rimHi(-1e9f);
    int glyphs = 0, rims = 0;
    bool rimAfterGlyph = false;
    for (const UiQuad& q : drawn) {
        // A rim quad is told by its colour and by having no character, which is also why Shown
        // leaves rims out.
        bool isRim = q.glyph == 0 && q.quad.color == rim;
        (isRim ? rims : glyphs) += 1;
        // Stays true once a rim has followed a glyph, however many quads come after.
        rimAfterGlyph |= isRim && glyphs > 0;
        glm::vec2& lo = isRim ? rimLo : glyphLo;
        glm::vec2& hi = isRim ? rimHi : glyphHi;
        lo = glm::min(lo, q.quad.corners[0]);
        hi = glm::max(hi, q.quad.corners[2]);
    }
    EXPECT_EQ(glyphs, 2);
    EXPECT_EQ(rims, 16) << "eight copies of each glyph";
    EXPECT_FALSE(rimAfterGlyph) << "no rim is drawn over a glyph";
    // At one pixel per unit, an outline of 2 reaches 2 pixels beyond the text; the left and top
    // edges are checked.
    EXPECT_NEAR(glyphLo.x - rimLo.x, 2, 1e-3);
    EXPECT_NEAR(rimHi.y - glyphHi.y, 2, 1e-3);

    // World text needs no canvas and builds its own quads.
    auto& popup = World::Get().CreateObject("Popup").AddComponent<WorldText>();
    popup.SetText("42");
    popup.SetOutline(rim, 0.05f);
    auto quads = popup.BuildQuads();
    // Two glyphs with eight rims each make 16 + 2 = 18. Indexes 0 to 15 are rims, so 16 is the
    // first glyph.
    ASSERT_EQ(quads.size(), 18u);
    EXPECT_EQ(quads[15].color, rim);
    EXPECT_EQ(quads[16].color, popup.GetColor()) << "the glyphs come last, over their rims";
}
