/*
 * Builds a menu from content files and drives it as a player would, with keys and clicks, then
 * checks its layout and the text it draws. The content root and the render and UI types are set up
 * before each test, as the menu's components and font come from those files. The last test needs
 * no menu: it measures the quads of a world text against its object's position and scale.
 */
#include "SourceDir.h"
#include "UiFixture.h"
#include "engine/data/Content.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTypes.h"

using namespace Engine;

namespace {

// Quads without a glyph are passed over. Texts follow one another with nothing between them, so
// callers search for a part of the result.
std::u32string Shown(const UiDrawList& list) {
    std::u32string out;
    for (const UiQuad& q : list)
        if (q.glyph) out.push_back(q.glyph);
    return out;
}

}  // namespace

struct UiContentTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        RegisterRenderTypes();
        RegisterUiTypes();
        Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/engine/ui/fixtures");
        SetScreen({2400, 1080});
    }
};

TEST_F(UiContentTest, AMenuBuiltFromContentNavigatesAndRunsItsActions) {
    Object& menu = Content::Instantiate("ui/menu");
    Frames(1);
    auto* canvas = menu.GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto* status = menu.Find("Status")->GetComponent<Label>();
    ASSERT_TRUE(status->GetFont());
    EXPECT_TRUE(status->GetFont()->IsValid()) << "a font asset from content opens its file";
    EXPECT_NE(status->GetFont(), Font::Default());

    EXPECT_EQ(EventSystem::Selected(), menu.Find("Panel/Options")->GetComponent<Button>())
        << "the designer's first widget is selected from the start";
    PressKey(SDLK_DOWN);
    EXPECT_EQ(EventSystem::Selected()->GetObject().Name(), "Options")
        << "Quit cannot be used, so it is skipped";
    // Options was still selected, so one step up reaches Play, whose action writes the status.
    PressKey(SDLK_UP);
    PressKey(SDLK_RETURN);
    EXPECT_EQ(status->Text(), "Starting");

    // Found and clicked by what it shows, as scripted play does.
    status->SetText("");
    auto play = UiQuery::FindWidgetByText("Play");
    ASSERT_TRUE(play.has_value());
    // Widget positions count y up from the bottom, clicks down from the top: on the 1080 high
    // screen y = 600 becomes 480.
    Click(int(play->x), int(float(screen.y) - play->y));
    EXPECT_EQ(status->Text(), "Starting");
    EXPECT_FALSE(UiQuery::FindWidgetByText("<b>Play</b>").has_value()) << "markup is not shown";

    // Laid out in a column inside the panel, which sits in the middle of the wide screen.
    Rect panel = menu.Find("Panel")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(panel.Center().x, 1200, 0.01f);
    // Starts at the panel's top and then holds the bottom of the widget before, so overlapping or
    // misordered widgets fail.
    float lastTop = panel.Max().y;
    for (const char* name : {"Play", "Options", "Quit"}) {
        Rect r = menu.Find(std::string("Panel/") + name)->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_LT(r.Max().y, lastTop) << name;
        EXPECT_GE(r.min.x, panel.min.x);
        EXPECT_LE(r.Max().x, panel.Max().x + 0.01f);
        lastTop = r.min.y;
    }

    // The caption reads its markup; the player's name, from a stranger, shows as typed.
    std::u32string shown = Shown(canvas->BuildDrawList());
    EXPECT_NE(shown.find(U"Play"), std::u32string::npos);
    EXPECT_EQ(shown.find(U"<b>"), std::u32string::npos);
    EXPECT_NE(shown.find(U"<color=#ff0000>Mallory</color>"), std::u32string::npos);
}

TEST_F(UiContentTest, WorldTextSitsOnItsObjectAndFollowsItsTransform) {
    auto& object = World::Get().CreateObject("Popup");
    auto& text = object.AddComponent<WorldText>();
    text.SetText("120");
    text.SetSize(1);
    object.SetPosition({5, 3, 0});
    auto quads = text.BuildQuads();
    ASSERT_EQ(quads.size(), 3u);
    // The limits start reversed, so the first corner replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto& q : quads) {
        EXPECT_EQ(q.texture, &Font::AtlasTexture());
        for (auto& c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    }
    glm::vec2 centre = (lo + hi) * 0.5f;
    EXPECT_NEAR(centre.x, 5, 0.1f) << "centred on the object";
    EXPECT_NEAR(centre.y, 3, 0.3f);
    EXPECT_LT(hi.x - lo.x, 3.0f) << "three digits of a one-unit font";

    object.SetLocalScale({2, 2, 1});
    auto scaled = text.BuildQuads();
    float width = 0;
    for (auto& q : scaled) width = std::max(width, q.corners[1].x - 5);
    // Measured from the object's x of 5, the right edge moves twice as far out: an edge at 6 would
    // go to 7.
    EXPECT_NEAR(width, (hi.x - 5) * 2, 0.01f) << "scaled with its object";
    EXPECT_FALSE(text.Bounds().empty);
}
