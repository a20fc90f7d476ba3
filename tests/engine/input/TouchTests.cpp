/*
 * Drives an on-screen stick and button with made-up finger events and reads the result through
 * input actions, the way a game would. Finger events are queued first and take effect when a frame
 * runs, so the tests alternate the two. Controls reach actions through matching names: a control
 * placed as "move" feeds the binding onscreen/move. Further tests cover which finger owns a
 * control, when the controls are shown, and the state of a second finger.
 */
#include "InputFixture.h"
#include "engine/input/OnScreenControls.h"

using namespace Engine;

namespace {

// The names after onscreen/ must match the control names given to Place in the fixture, or the
// actions hear nothing.
const char* bindings = R"(
maps:
  - name: Player
    actions:
      - {name: Move, type: Vector2, bindings: [{path: onscreen/move}]}
      - {name: Fire, bindings: [{path: onscreen/fire}]}
      - {name: Pinch, bindings: [{path: touch/secondary/contact}]}
      - {name: Second, type: Vector2, bindings: [{path: touch/secondary/position}]}
)";

// Builds the two-element list in which the tests write a vector field, x first.
Node Vec(float x, float y) {
    Node list = Node::List();
    list.Push(Node::Scalar(fmt::format("{}", x)));
    list.Push(Node::Scalar(fmt::format("{}", y)));
    return list;
}

/// Sets a control's designer fields as content would.
template <class T>
T& Place(Object& object, const char* control, glm::vec2 center, float radius) {
    auto& component = object.AddComponent<T>();
    Node fields = Node::Map();
    fields.Set("_control", Node::Scalar(control));
    fields.Set("_center", Vec(center.x, center.y));
    fields.Set("_radius", Node::Scalar(fmt::format("{}", radius)));
    SetFields(component, fields);
    return component;
}

/// A stick centred at (250, 125) px with a 100 px radius, and a button at (800, 100) px, 50 px.
struct TouchTest : InputFixture {
    // An arbitrary touch device id; what matters is that it differs from SDL_MOUSE_TOUCHID, which
    // is used further down.
    static constexpr SDL_TouchID Panel = 42;
    std::shared_ptr<InputActionAsset> asset = InputActionAsset::FromYaml(bindings, "test.yaml");
    OnScreenStick* stick = nullptr;
    OnScreenButton* button = nullptr;

    void SetUp() override {
        InputFixture::SetUp();
        auto& hud = World::Get().CreateObject("hud");
        // Centres are fractions of the window: 0.25, 0.25 lands at (250, 125), which means 1000 by
        // 500 px. The radius is a fraction of the height, so 0.2 gives 100 px.
        stick = &Place<OnScreenStick>(hud, "move", {0.25f, 0.25f}, 0.2f);
        button = &Place<OnScreenButton>(hud, "fire", {0.8f, 0.2f}, 0.1f);
        asset->Enable();
    }
};

TEST_F(TouchTest, StickFollowsItsOwnFinger) {
    auto move = asset->FindAction("Move");
    Journal journal;
    journal.Watch(*move);
    EXPECT_EQ(stick->CenterPixels(), glm::vec2(250, 125));
    // The finger lands exactly on the centre, so the stick is held but its value is still zero and
    // the action stays silent.
    Finger(SDL_FINGERDOWN, Panel, 7, {250, 125});
    Frame();
    EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0));
    struct Step {
        SDL_FingerID finger;
        glm::vec2 at;
        glm::vec2 expected;
    };
    // The expected value is the offset from the centre divided by the radius: (300 - 250) / 100 =
    // 0.5. At x = 550 the offset is 3 radii and is cut to 1.
    const Step steps[] = {
        {7, {300, 125}, {0.5f, 0}},
        {7, {250, 25}, {0, -1}},
        {7, {550, 125}, {1, 0}},  // beyond the ring: clamped
        {9, {260, 130}, {1, 0}},  // another finger does not move the stick
    };
    for (auto& step : steps) {
        // Finger 9 lands about 11 px from the centre, well inside the ring, while finger 7 still
        // holds the stick.
        if (step.finger == 9) Finger(SDL_FINGERDOWN, Panel, 9, step.at);
        Finger(SDL_FINGERMOTION, Panel, step.finger, step.at);
        Frame();
        EXPECT_NEAR(move->ReadValue<glm::vec2>().x, step.expected.x, 1e-4f);
        EXPECT_NEAR(move->ReadValue<glm::vec2>().y, step.expected.y, 1e-4f);
    }
    // The first move gives "sp", the next two add a "p" each, and the step with finger 9 changes
    // nothing and adds none.
    EXPECT_EQ(journal.Take(), "sppp") << "no call for the idle first frame, one per change";
    Finger(SDL_FINGERUP, Panel, 7, {550, 125});
    Frame();
    EXPECT_EQ(journal.Take(), "c");
    EXPECT_EQ(stick->Value(), glm::vec2(0));
    // Finger 9 is still down, and this spot would read 0.5 if it had taken over the stick.
    Finger(SDL_FINGERMOTION, Panel, 9, {300, 125});
    Frame();
    EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0))
        << "a finger that went down elsewhere never takes it";
}

TEST_F(TouchTest, FloatingStickCentresWhereTheFingerLands) {
    auto& pad = World::Get().CreateObject("pad");
    // No action is bound to "aim", so this test reads the stick itself and not an action.
    auto& floating = Place<OnScreenStick>(pad, "aim", {0.75f, 0.5f}, 0.2f);
    Node fields = Node::Map();
    fields.Set("_floating", Node::Scalar("true"));
    // The area is in window fractions too: x from 500 to 1000 px and y from 250 to 500 px.
    Node area = Node::Map();
    area.Set("min", Vec(0.5f, 0.5f));
    area.Set("size", Vec(0.5f, 0.5f));
    fields.Set("_area", area);
    SetFields(floating, fields);
    Finger(SDL_FINGERDOWN, Panel, 1, {900, 100});  // outside its area (the lower half)
    Finger(SDL_FINGERDOWN, Panel, 2, {600, 400});
    Frame();
    EXPECT_EQ(floating.OriginPixels(), glm::vec2(600, 400));
    Finger(SDL_FINGERMOTION, Panel, 1, {990, 100});
    // 50 px below the landing point over a 100 px radius gives 0.5; measured from the resting
    // centre (750, 250) the result would differ.
    Finger(SDL_FINGERMOTION, Panel, 2, {600, 450});
    Frame();
    EXPECT_NEAR(floating.Value().x, 0, 1e-4f);
    EXPECT_NEAR(floating.Value().y, 0.5f, 1e-4f);
    Finger(SDL_FINGERUP, Panel, 2, {600, 450});
    Frame();
    EXPECT_EQ(floating.OriginPixels(), floating.CenterPixels()) << "back at rest when let go";
}

TEST_F(TouchTest, ButtonPressesAndTapsByFinger) {
    auto fire = asset->FindAction("Fire");
    Journal journal;
    journal.Watch(*fire);
    Finger(SDL_FINGERDOWN, Panel, 1, {500, 400});  // off the button
    Frame();
    EXPECT_EQ(journal.Take(), "");
    Finger(SDL_FINGERDOWN, Panel, 2, {810, 110});
    Frame();
    EXPECT_EQ(journal.Take(), "sp");
    EXPECT_TRUE(button->IsDown());
    Finger(SDL_FINGERUP, Panel, 1, {500, 400});
    Frame();
    EXPECT_TRUE(fire->IsPressed()) << "lifting another finger keeps it down";
    Finger(SDL_FINGERUP, Panel, 2, {810, 110});
    Frame();
    EXPECT_EQ(journal.Take(), "c");
    // Down and up are both queued before the frame, so a button that looked just at the final
    // state would miss the tap.
    Finger(SDL_FINGERDOWN, Panel, 3, {800, 100});
    Finger(SDL_FINGERUP, Panel, 3, {800, 100});
    Frame();
    EXPECT_EQ(journal.Take(), "spc") << "a tap inside one frame";
}

TEST_F(TouchTest, ControlsShowOnlyWhileTouchIsInUse) {
    EXPECT_FALSE(stick->Visible());
    Finger(SDL_FINGERDOWN, Panel, 1, {500, 400});
    Frame();
    EXPECT_EQ(Input::LastDevice(), InputDevice::Touch);
    EXPECT_TRUE(stick->Visible() && button->Visible());
    // A key press makes the keyboard the last device used, and that hides the controls again.
    Key(SDL_SCANCODE_A, true);
    Frame();
    EXPECT_FALSE(stick->Visible() || button->Visible());
    SDL_Event fromTouch{};  // mouse events the platform makes from touches change nothing
    fromTouch.type = SDL_FINGERDOWN;
    // SDL gives this id to finger events it makes from the mouse, so the keyboard must remain the
    // last device.
    fromTouch.tfinger.touchId = SDL_MOUSE_TOUCHID;
    Push(fromTouch);
    Frame();
    EXPECT_EQ(Input::LastDevice(), InputDevice::Keyboard);
}

TEST_F(TouchTest, SecondFingerGivesContactAndPosition) {
    auto pinch = asset->FindAction("Pinch");
    auto second = asset->FindAction("Second");
    // The first finger down is the primary one, so finger 5 alone must leave the secondary contact
    // off.
    Finger(SDL_FINGERDOWN, Panel, 5, {100, 400});
    Frame();
    EXPECT_FALSE(pinch->IsPressed());
    Finger(SDL_FINGERDOWN, Panel, 6, {600, 300});
    Frame();
    EXPECT_TRUE(pinch->IsPressed());
    EXPECT_NEAR(second->ReadValue<glm::vec2>().x, 600, 1e-3f);
    EXPECT_NEAR(second->ReadValue<glm::vec2>().y, 300, 1e-3f);
    Finger(SDL_FINGERUP, Panel, 6, {600, 300});
    Frame();
    EXPECT_FALSE(pinch->IsPressed());
}

}  // namespace
