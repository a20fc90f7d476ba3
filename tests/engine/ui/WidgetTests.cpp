/*
 * Drives toggles, dropdowns and canvas groups with SDL input and checks their values, their
 * callbacks and what they draw; a sliced image is checked by its quads alone. The fixture makes
 * the screen as large as the canvas's reference size, so positions in the tests are pixels. Each
 * test hangs its widgets under the canvas that SetUp has just made. Key and pad input goes to the
 * selected widget, so the tests call Select before sending it.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

struct WidgetTest : UiTest {
    // Owned by the world, so it is valid only until TearDown.
    Canvas* canvas = nullptr;
    void SetUp() override {
        // Must come first: it creates the world that the canvas goes into, and it sets a 1280 x
        // 720 screen that the next line replaces.
        UiTest::SetUp();
        SetScreen({1920, 1080});
        canvas = &MakeCanvas();
    }
};

TEST_F(WidgetTest, ToggleFlipsBySubmitAndClickAndShowsItsCheck) {
    auto& object = MakeRect(canvas->GetObject(), "Remember", {0.5f, 0.5f}, {0, 0}, {80, 80});
    object.AddComponent<Image>();
    auto& check = MakeRect(object, "Check", {0.5f, 0.5f}, {0, 0}, {60, 60}).AddComponent<Image>();
    auto& toggle = object.AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle.OnValueChanged().Add([&](bool on) { heard.push_back(on); });
    toggle.SetCheckmark(&check);
    Frames(1);
    EXPECT_FALSE(check.Enabled()) << "off: the check is hidden";
    toggle.Select();
    PressKey(SDLK_RETURN);
    glm::ivec2 at = WindowPoint(toggle);
    Click(at.x, at.y);
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    // Return turned it on, the click off and the pad button on again, with one call for each
    // change.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(check.Enabled());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard.size(), 3u) << "setting without notifying tells nobody";
    EXPECT_FALSE(toggle.IsOn());
    // The silent setter still updates the check; it only skips the callback.
    EXPECT_FALSE(check.Enabled());
}

TEST_F(WidgetTest, DropdownStepsThroughItsOptionsAndWraps) {
    auto& object = MakeRect(canvas->GetObject(), "Quality", {0.5f, 0.5f}, {0, 0}, {300, 80});
    object.AddComponent<Image>();
    auto& caption = MakeRect(object, "Caption", {0.5f, 0.5f}, {0, 0}, {300, 80}).AddComponent<Label>();
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.SetCaption(&caption);
    dropdown.SetOptions({"Low", "Medium", "High"});
    std::vector<int> heard;
    dropdown.OnValueChanged().Add([&](int v) { heard.push_back(v); });
    dropdown.Select();
    PressKey(SDLK_LEFT);   // Wraps to the last.
    PressKey(SDLK_RIGHT);  // And back to the first.
    PressKey(SDLK_RETURN);
    // From Low at 0, left wraps to 2, right wraps to 0, and Return steps forward to 1.
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(caption.Text(), "Medium");
    EXPECT_EQ(EventSystem::Selected(), &dropdown) << "left and right chose, not moved";
    // The value was 1, which a single option no longer allows, so it has to fall back to 0.
    dropdown.SetOptions({"Only"});
    EXPECT_EQ(dropdown.Value(), 0) << "kept within the options";
    EXPECT_EQ(caption.Text(), "Only");
}

TEST_F(WidgetTest, CanvasGroupFadesAndLocksWhatItHolds) {
    auto& group = MakeRect(canvas->GetObject(), "Group", {0.5f, 0.5f}, {0, 0}, {800, 400});
    auto& fade = group.AddComponent<CanvasGroup>();
    Button& inside = MakeButton(group, "Inside", {0, 0});
    Button& outside = MakeButton(canvas->GetObject(), "Outside", {0, 400});
    int clicks = 0;
    inside.OnClick().Add([&] { ++clicks; });
    Frames(1);

    fade.SetAlpha(0.5f);
    // Starts at a value the check rejects, so finding no matching quad fails the test.
    float alpha = 0;
    // The inside button spans y 500 to 580 and the outside one 900 to 980, so 700 tells them
    // apart. The group itself has no image and draws nothing.
    for (const UiQuad& q : canvas->BuildDrawList())
        if (q.quad.corners[0].y < 700) alpha = q.quad.color.a;  // The inside button's quad.
    EXPECT_NEAR(alpha, 0.5f, 1e-4);

    fade.SetInteractable(false);
    EXPECT_FALSE(inside.IsInteractable());
    outside.Select();
    // The inside button lies straight below the outside one, so down would select it if the group
    // were not locked.
    PressKey(SDLK_DOWN);
    EXPECT_EQ(EventSystem::Selected(), &outside) << "navigation skips a locked group";
    glm::ivec2 at = WindowPoint(inside);
    Click(at.x, at.y);
    EXPECT_EQ(clicks, 0);
    fade.SetInteractable(true);
    // The same click as before, now counted, so it was the lock that stopped the first one and not
    // a wrong position.
    Click(at.x, at.y);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    auto texture = Texture::FromPixels(std::vector<uint8_t>(size_t{9} * 9 * 4, 255), {9, 9}, "frame");
    auto sprite = Sprite::Whole(texture);
    // Three texels on each side cut the 9 x 9 texture into nine equal cells.
    sprite->border = {3, 3, 3, 3};
    auto& object = MakeRect(canvas->GetObject(), "Frame", {0, 0}, {0, 0}, {90, 30});
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetKind(Image::Kind::Sliced);
    const UiDrawList& drawn = canvas->BuildDrawList();
    ASSERT_EQ(drawn.size(), 9u);
    std::vector<glm::vec2> sizes, uvSizes;
    for (const UiQuad& q : drawn) {
        sizes.push_back(q.quad.corners[2] - q.quad.corners[0]);
        // The absolute value makes the check independent of the direction in which the texture
        // coordinates run.
        uvSizes.push_back(glm::abs(q.quad.uv[2] - q.quad.uv[0]));
    }
    EXPECT_EQ(sizes[0], glm::vec2(3, 3)) << "a corner keeps its pixels";
    // Quad 4 is the middle of the 3 x 3 grid: 90 - 3 - 3 = 84 wide and 30 - 3 - 3 = 24 high.
    EXPECT_EQ(sizes[4], glm::vec2(84, 24)) << "the middle takes the rest";
    EXPECT_EQ(sizes[8], glm::vec2(3, 3));
    // Stretching changes the size on screen but not the part of the texture used: 3 of 9 texels
    // across for each cell.
    for (const glm::vec2& uv : uvSizes) EXPECT_NEAR(uv.x, 1.0f / 3, 1e-5f);
}
