/*
 * Drives menus with synthetic keys, gamepad, mouse, touch and wheel input and checks which widget
 * ends up selected, clicked or changed. The fixture builds five buttons, counts their clicks by
 * name and counts cancels that reach the canvas. Tests send input through the shared helpers and
 * then read the selection from EventSystem, which is state common to all canvases, while each
 * canvas also remembers a selection of its own. Frames are run where layout must be up to date or
 * time must pass, as for held buttons and scrolling.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace Engine;

namespace {

// A null selection becomes readable text, so a failed comparison prints "(none)" instead of
// dereferencing null.
std::string NameOf(Selectable* s) { return s ? s->GetObject().Name() : "(none)"; }

}  // namespace

/// A menu: a column Play, Options, Quit, with Left and Right beside Options.
struct NavigationTest : UiTest {
    Canvas* canvas = nullptr;
    std::map<std::string, Button*> buttons;
    // Indexing a name that was never clicked creates a zero, so tests can compare a count with 0
    // without checking for the key.
    std::map<std::string, int> clicks;
    int cancels = 0;

    void SetUp() override {
        UiTest::SetUp();
        SetScreen({1920, 1080});
        canvas = &MakeCanvas();
        // Positions have y pointing up: Play at 200 is above Options, and Quit at -200 is below
        // it.
        struct Place {
            const char* name;
            glm::vec2 at;
        } places[] = {{"Play", {0, 200}},
                      {"Left", {-400, 0}},
                      {"Options", {0, 0}},
                      {"Right", {400, 0}},
                      {"Quit", {0, -200}}};
        for (auto& p : places) {
            Button& b = MakeButton(canvas->GetObject(), p.name, p.at);
            std::string name = p.name;
            // The handler outlives this loop and the places array, so it keeps its own copy of the
            // name rather than a reference to p.
            b.OnClick().Add([this, name] { ++clicks[name]; });
            buttons[name] = &b;
        }
        canvas->OnCancel().Add([this] { ++cancels; });
        // The tests move by position and read rectangles, so a frame is run after the whole menu
        // exists.
        Frames(1);
    }
    std::string Selected() { return NameOf(EventSystem::Selected()); }
};

TEST_F(NavigationTest, KeysAndGamepadWalkTheMenuAndFrameTheSelection) {
    int selections = 0;
    for (auto& [name, b] : buttons) b->OnSelected().Add([&selections] { ++selections; });
    // Each step sends one input and names the widget that should be selected after it. Tab does
    // not follow creation order: from Left it goes to Quit, although Options was created next, and
    // Shift+Tab from Quit goes back to Options.
    struct Step {
        std::function<void()> input;
        const char* expected;
    } steps[] = {
        {[] { PressKey(SDLK_DOWN); }, "Play"},  // Nothing selected yet: the first widget.
        {[] { PressKey(SDLK_DOWN); }, "Options"},
        {[] { PressKey(SDLK_RIGHT); }, "Right"},
        {[] { PressKey(SDLK_RIGHT); }, "Right"},  // Nothing further right.
        {[] { PressKey(SDLK_LEFT); }, "Options"},
        {[] { PressKey(SDLK_LEFT); }, "Left"},
        {[] {
             // The release belongs to the same step, otherwise the held button could repeat during
             // later frames and move the selection again. The stick steps return to 0 for the same
             // reason.
             PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true), PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
         },
         "Play"},
        {[] {
             PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
                 PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
         },
         "Options"},
        {[] { PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0); }, "Quit"},
        {[] { PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0); }, "Left"},
        {[] { PressKey(SDLK_TAB); }, "Quit"},
        {[] { PressKey(SDLK_TAB, KMOD_LSHIFT); }, "Options"},
    };
    std::vector<std::string> seen, expected;
    for (auto& step : steps) {
        step.input();
        Frames(1);
        seen.push_back(Selected());
        expected.push_back(step.expected);
    }
    // Whole paths are compared, so a failure shows every stop and not just the first wrong one.
    EXPECT_EQ(seen, expected);
    // Twelve steps give eleven changes, because the second Right has nowhere to go and must not be
    // heard.
    EXPECT_EQ(selections, 11) << "every change of selection is heard once (menu sounds)";

    // The selected widget is framed: quads of the highlight colour enclose its rectangle.
    Rect selected = buttons["Options"]->Rect()->CanvasRect();
    // The limits start inside out, so the first matching quad replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    int frameQuads = 0;
    const UiDrawList& drawn = canvas->BuildDrawList();
    ASSERT_FALSE(drawn.empty());
    // The frame is expected last in the draw list, so the last quad tells its colour without the
    // test naming one. The assertion above keeps back() from being called on an empty list.
    Color frameColour = drawn.back().quad.color;
    for (const UiQuad& q : drawn)
        if (q.quad.color == frameColour && q.glyph == 0) {
            ++frameQuads;
            lo = glm::min(lo, q.quad.corners[0]);
            hi = glm::max(hi, q.quad.corners[2]);
        }
    EXPECT_EQ(frameQuads, 4);
    // The four quads together must reach beyond the button on all four sides.
    EXPECT_LT(lo.x, selected.min.x);
    EXPECT_LT(lo.y, selected.min.y);
    EXPECT_GT(hi.x, selected.Max().x);
    EXPECT_GT(hi.y, selected.Max().y);
}

TEST_F(NavigationTest, SubmitAndCancelFromKeysAndGamepad) {
    buttons["Options"]->Select();
    PressKey(SDLK_RETURN);
    PressKey(SDLK_SPACE);
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    PadButton(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(clicks["Options"], 3);
    PressKey(SDLK_ESCAPE);
    // No release is sent for this button, so cancel has to be counted on the press.
    PadButton(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(cancels, 2);

    // A widget that cannot be used neither submits nor is reached by moving.
    buttons["Options"]->SetInteractable(false);
    PressKey(SDLK_RETURN);
    EXPECT_EQ(clicks["Options"], 3);
    buttons["Play"]->Select();
    PressKey(SDLK_DOWN);
    // Options sits between the two, so reaching Quit shows that the disabled button is passed over
    // and does not block the move.
    EXPECT_EQ(Selected(), "Quit");
}

TEST_F(NavigationTest, ExplicitNeighboursOverrideTheNearest) {
    Button& play = *buttons["Play"];
    play.SetNavigation(NavigationMode::Explicit);
    // By position Down would go to Options, directly below, so landing on Right can come only from
    // the named neighbour.
    play.SetNeighbour(MoveDirection::Down, buttons["Right"]);
    play.Select();
    PressKey(SDLK_DOWN);
    EXPECT_EQ(Selected(), "Right");
    buttons["Right"]->SetNavigation(NavigationMode::Explicit);  // No neighbour named: it stays.
    // By position Options would be the next widget to the left.
    PressKey(SDLK_LEFT);
    EXPECT_EQ(Selected(), "Right");
}

TEST_F(NavigationTest, HeldDirectionRepeatsAfterADelay) {
    // With the side buttons gone the menu is one column, and each Down has a single possible
    // target.
    for (auto* name : {"Left", "Right"}) buttons[name]->GetObject().SetActive(false);
    buttons["Play"]->Select();
    PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(Selected(), "Options") << "a press moves at once";
    Frames(10);
    EXPECT_EQ(Selected(), "Options") << "no repeat before the delay";
    // That makes 40 frames held in all, so the first repeat must come after frame 10 and by frame
    // 40. Further repeats would change nothing, as Quit is the lowest button.
    Frames(30);
    EXPECT_EQ(Selected(), "Quit");
    PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    buttons["Play"]->Select();
    // Longer than the 40 frames that were enough for a repeat above, so a button still taken as
    // held would show here.
    Frames(60);
    EXPECT_EQ(Selected(), "Play") << "a released button stops repeating";
}

TEST_F(NavigationTest, MouseAndTouchClickAndHover) {
    glm::ivec2 quit = WindowPoint(*buttons["Quit"]);
    Click(quit.x, quit.y);
    EXPECT_EQ(clicks["Quit"], 1);
    EXPECT_EQ(Selected(), "Quit") << "pressing a widget selects it";

    // Hovering tints the widget's picture.
    glm::ivec2 play = WindowPoint(*buttons["Play"]);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = play.x;
    move.motion.y = play.y;
    Push(move);
    Pump();
    EXPECT_TRUE(buttons["Play"]->IsHovered());
    // The tint is read after a draw list has been built with the pointer over Play. Options, which
    // is not hovered, supplies the untinted colour.
    canvas->BuildDrawList();
    Color normal = buttons["Options"]->GetComponent<Image>()->DrawColor();
    EXPECT_NE(buttons["Play"]->GetComponent<Image>()->DrawColor(), normal);

    // A tap is a click; a press that slides off before it lifts is not.
    glm::vec2 options = glm::vec2(WindowPoint(*buttons["Options"])) / glm::vec2(screen);
    Touch(3, options.x, options.y, SDL_FINGERDOWN);
    Touch(3, options.x, options.y, SDL_FINGERUP);
    EXPECT_EQ(clicks["Options"], 1);
    Touch(4, options.x, options.y, SDL_FINGERDOWN);
    // The finger moves to a corner away from the button before it lifts, so the count must stay at
    // the one click from the first tap.
    Touch(4, 0.05f, 0.05f, SDL_FINGERMOTION);
    Touch(4, 0.05f, 0.05f, SDL_FINGERUP);
    EXPECT_EQ(clicks["Options"], 1);
}

TEST_F(NavigationTest, ModalPanelTakesNavigationWhileOpen) {
    // Something must be selected before the dialog opens, or there would be nothing to hand back
    // when it closes.
    buttons["Options"]->Select();
    auto& panel = MakeRect(canvas->GetObject(), "Dialog", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    panel.AddComponent<Image>();  // A backdrop that catches every press.
    // The panel is inactive while it is put together, so it opens once, at SetActive(true) below,
    // when both buttons already exist.
    panel.SetActive(false);
    auto& modal = panel.AddComponent<Modal>();
    modal.OnCancel().Add(&modal, &Modal::Close);
    Button& yes = MakeButton(panel, "Yes", {-150, 0});
    MakeButton(panel, "No", {150, 0});
    int yesClicks = 0;
    yes.OnClick().Add([&] { ++yesClicks; });

    panel.SetActive(true);
    Frames(1);
    EXPECT_EQ(Selected(), "Yes");
    // Yes is the left of two buttons side by side, so these three directions have no target within
    // the panel, though the menu behind it has some.
    for (auto key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT}) PressKey(key);
    EXPECT_EQ(Selected(), "Yes") << "moves never leave the panel";
    PressKey(SDLK_RIGHT);
    EXPECT_EQ(Selected(), "No");
    glm::ivec2 play = WindowPoint(*buttons["Play"]);
    Click(play.x, play.y);
    EXPECT_EQ(clicks["Play"], 0) << "the panel covers what is behind it";
    glm::ivec2 at = WindowPoint(yes);
    Click(at.x, at.y);
    EXPECT_EQ(yesClicks, 1);

    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(cancels, 0) << "cancel went to the panel, not the screen";
    EXPECT_EQ(Selected(), "Options") << "closing hands the selection back";
}

TEST_F(NavigationTest, ListScrollsToKeepTheSelectionInView) {
    // The menu is hidden so that the rows are the only widgets to walk through.
    for (auto& [name, b] : buttons) b->GetObject().SetActive(false);
    auto& view = MakeRect(canvas->GetObject(), "List", {0.5f, 0.5f}, {0, 0}, {400, 300});
    auto& scroll = view.AddComponent<ScrollView>();
    auto& contentObject = World::Get().CreateObject("Content", &view);
    auto& content = contentObject.AddComponent<RectTransform>();
    // Anchored along the view's top edge with the pivot at the top, the content takes the view's
    // width and grows downwards as rows are added.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    contentObject.AddComponent<LayoutGroup>().SetSpacing({0, 10});
    contentObject.AddComponent<ContentSizeFitter>();
    scroll.SetContent(&content);
    std::vector<Button*> rows;
    rows.reserve(10);
    for (int i = 0; i < 10; ++i)
        rows.push_back(&MakeButton(contentObject, "Row" + std::to_string(i), {0, 0}, {400, 80}));
    Frames(1);
    // Ten rows of 80 and the nine gaps of 10 between them make 890.
    EXPECT_NEAR(content.LayoutRect().size.y, 10 * 80 + 9 * 10, 1e-3);

    Rect viewport = view.GetComponent<RectTransform>()->CanvasRect();
    for (int i = 0; i < 10; ++i) {
        // Nothing is selected at first, so the first press picks Row0 and press i lands on row i.
        PressKey(SDLK_DOWN);
        Frames(1);
        ASSERT_EQ(Selected(), "Row" + std::to_string(i));
        Rect r = rows[size_t(i)]->Rect()->CanvasRect();
        EXPECT_GE(r.min.y, viewport.min.y - 0.01f) << "row " << i;
        EXPECT_LE(r.Max().y, viewport.Max().y + 0.01f) << "row " << i;
    }
    // The last row ends the content, so the view is scrolled as far as it goes: 890 of content
    // less 300 of viewport is 590.
    EXPECT_NEAR(scroll.ScrollOffset().y, 890 - 300, 1e-3);
    // Rows outside the viewport are cut away, so nothing is drawn outside it but the frame.
    const UiDrawList& drawn = canvas->BuildDrawList();
    for (const UiQuad& q : drawn) {
        // The selection frame is the last thing drawn and may stick out, so quads in its colour
        // are skipped.
        if (q.quad.color == drawn.back().quad.color) continue;
        EXPECT_GE(q.quad.corners[0].y, viewport.min.y - 0.01f);
        EXPECT_LE(q.quad.corners[2].y, viewport.Max().y + 0.01f);
    }
    // The wheel scrolls back towards the top.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    // Row 9 is in view after the walk, so its centre is a point over the list. The move is pushed
    // before the wheel so that the pointer is already there when the wheel is handled.
    glm::ivec2 middle = WindowPoint(*rows[9]);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = middle.x;
    move.motion.y = middle.y;
    Push(move);
    Push(wheel);
    Pump();
    EXPECT_LT(scroll.ScrollOffset().y, 890 - 300);
}

TEST_F(NavigationTest, SliderTakesLeftAndRightAndFollowsTheDrag) {
    for (auto& [name, b] : buttons) b->GetObject().SetActive(false);
    auto& object = MakeRect(canvas->GetObject(), "Volume", {0.5f, 0.5f}, {0, 0}, {1000, 40});
    object.AddComponent<Image>();
    auto& slider = object.AddComponent<Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Set silently before any input, so the list of heard values holds the changes made by keys
    // and touch alone.
    slider.SetValueWithoutNotify(5);
    std::vector<float> heard;
    slider.OnValueChanged().Add([&](float v) { heard.push_back(v); });
    Frames(1);
    slider.Select();
    PressKey(SDLK_RIGHT);
    PressKey(SDLK_LEFT);
    PressKey(SDLK_LEFT);
    EXPECT_EQ(heard, (std::vector<float>{6, 5, 4}));
    EXPECT_EQ(Selected(), "Volume") << "left and right changed the value instead of the selection";

    // Pressing at a quarter of the track and dragging to the end.
    glm::ivec2 centre = WindowPoint(slider);
    // The track is 1000 wide, so 250 left of the centre is a quarter along it: 0.25 * 10 = 2.5.
    Touch(1, float(centre.x - 250) / float(screen.x), float(centre.y) / float(screen.y), SDL_FINGERDOWN);
    EXPECT_EQ(slider.Value(), 3) << "a quarter of the way rounds to 2.5 -> 3 (whole numbers)";
    // The track ends 500 from its centre, so this is 100 pixels past the end. The drag must go on
    // outside the slider and stop at the maximum of 10.
    Touch(1, float(centre.x + 600) / float(screen.x), float(centre.y) / float(screen.y), SDL_FINGERMOTION);
    Touch(1, float(centre.x + 600) / float(screen.x), float(centre.y) / float(screen.y), SDL_FINGERUP);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValueWithoutNotify(1);
    EXPECT_EQ(heard.back(), 10) << "setting without notifying tells nobody";
}

TEST_F(NavigationTest, AWorldSpaceCanvasIsPressedThroughTheCamera) {
    auto& camera = World::Get().CreateObject("Camera").AddComponent<Camera>();
    Canvas& tablet = MakeCanvas();
    tablet.SetRenderMode(RenderMode::WorldSpace);
    tablet.SetSortOrder(5);  // In front of the screen menu for the pointer's search.
    tablet.GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    tablet.GetObject().SetPosition({2, 1, 0});
    tablet.GetObject().SetLocalScale({0.01f, 0.01f, 1});
    Button& sign = MakeButton(tablet.GetObject(), "Sign", {100, 0}, {100, 100});
    int presses = 0;
    sign.OnClick().Add([&] { ++presses; });
    Frames(1);
    Rect world = sign.Rect()->ScreenRect();
    // The canvas stands at x = 2, and 100 units at scale 0.01 add 1.
    EXPECT_NEAR(world.Center().x, 3, 1e-4) << "100 canvas units right of the middle";
    glm::vec3 pixel = camera.WorldToScreen(glm::vec3(world.Center(), 0));
    // WorldToScreen measures y from the bottom and a click measures it from the top, so y is
    // turned over: 300 up on a 1080 high screen is 780 down.
    Click(int(pixel.x), int(float(screen.y) - pixel.y));
    EXPECT_EQ(presses, 1);
    // Half a world unit past the button's right edge, so the second click must miss and the count
    // stays at 1.
    glm::vec3 beside = camera.WorldToScreen(glm::vec3(world.Max().x + 0.5f, world.Center().y, 0));
    Click(int(beside.x), int(float(screen.y) - beside.y));
    EXPECT_EQ(presses, 1);
}

TEST_F(NavigationTest, NavigationFollowsTheCanvasSelectedInto) {
    Canvas& overlay = MakeCanvas();
    overlay.SetSortOrder(-1);  // Behind the menu, so only selecting into it can send keys there.
    Button& first = MakeButton(overlay.GetObject(), "First", {0, 100});
    MakeButton(overlay.GetObject(), "Second", {0, -100});
    buttons["Play"]->Select();
    PressKey(SDLK_DOWN);
    EXPECT_EQ(Selected(), "Options");
    // Selecting through the other canvas redirects the keys there, although the menu is in front
    // of it in sort order.
    overlay.SetSelected(&first);
    PressKey(SDLK_DOWN);
    EXPECT_EQ(Selected(), "Second");
    EXPECT_EQ(canvas->Selected(), buttons["Options"]) << "the menu keeps its own selection";
}
