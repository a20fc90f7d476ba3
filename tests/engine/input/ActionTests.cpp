/*
 * Builds input actions from YAML text and drives them with simulated SDL events, checking the
 * phases they raise and the values they give. A typical test finds an action, enables it, attaches
 * a journal, pushes events and runs a frame. The events take effect in that frame, after which the
 * journal returns the phases as a text such as "sp" and forgets them. Other tests check that
 * faulty content is rejected with its file and line, that the shipped binding files hold the
 * expected actions, and that single control paths parse.
 */
#include "InputFixture.h"

using namespace Engine;

namespace {

// Fire names no type and behaves as a button with two bindings in one scheme, so either can hold
// it. Move is a vector put together from four keys.
const char* bindings = R"(
schemes:
  - {name: MouseKeyboard, devices: [keyboard, mouse]}
  - {name: Gamepad, devices: [gamepad]}
maps:
  - name: Player
    actions:
      - name: Fire
        bindings:
          - {scheme: MouseKeyboard, path: keyboard/Space}
          - {scheme: MouseKeyboard, path: mouse/left}
      - name: Move
        type: Vector2
        bindings:
          - scheme: MouseKeyboard
            composite: {up: keyboard/W, down: keyboard/S, left: keyboard/A, right: keyboard/D}
)";

// gtest makes a new fixture object for each test, so the YAML is read afresh and an action enabled
// in one test is not carried into the next.
struct ActionTest : InputFixture {
    std::shared_ptr<InputActionAsset> asset = InputActionAsset::FromYaml(bindings, "test.yaml");
};

TEST_F(ActionTest, ButtonPhasesFollowPressHoldReleaseAndTap) {
    auto fire = asset->FindAction("Player/Fire");
    ASSERT_TRUE(fire);
    fire->Enable();
    Journal journal;
    journal.Watch(*fire);
    struct Step {
        std::vector<std::pair<SDL_Scancode, bool>> keys;  ///< Pushed before the frame.
        std::string phases;
        // The first flag is the state at the end of the frame, the other two tell whether an edge
        // occurred during it. A tap within one frame therefore has both edges set while pressed is
        // false.
        bool pressed, pressedThisFrame, releasedThisFrame;
    };
    // Each row starts from the state the one before it left, so the order matters. Space goes down
    // in the first row, stays down through the next two and comes up in the fourth. The sixth
    // pushes down and up before a single frame and must still give "spc", not nothing.
    const Step steps[] = {
        {{{SDL_SCANCODE_SPACE, true}}, "sp", true, true, false},
        {{}, "", true, false, false},
        {{{SDL_SCANCODE_SPACE, true}}, "", true, false, false},  // key repeat arrives as a second down
        {{{SDL_SCANCODE_SPACE, false}}, "c", false, false, true},
        {{}, "", false, false, false},
        {{{SDL_SCANCODE_SPACE, true}, {SDL_SCANCODE_SPACE, false}}, "spc", false, true, true},
        {{{SDL_SCANCODE_W, true}}, "", false, false, false},  // another action's key
    };
    int index = 0;
    for (auto& step : steps) {
        // Index 2 is the key repeat row, so its event alone carries SDL's repeat flag. Inserting a
        // row above it means changing this number.
        for (auto [code, down] : step.keys) Key(code, down, index == 2);
        Frame();
        EXPECT_EQ(journal.Take(), step.phases) << "step " << index;
        EXPECT_EQ(fire->IsPressed(), step.pressed) << "step " << index;
        EXPECT_EQ(fire->WasPressedThisFrame(), step.pressedThisFrame) << "step " << index;
        EXPECT_EQ(fire->WasReleasedThisFrame(), step.releasedThisFrame) << "step " << index;
        ++index;
    }
}

TEST_F(ActionTest, TwoBindingsHoldTheButtonUntilBothLetGo) {
    // The bare name finds the action as well as "Player/Fire" does in the test above.
    auto fire = asset->FindAction("Fire");
    fire->Enable();
    Journal journal;
    journal.Watch(*fire);
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // The mouse button goes down ahead of the key's release in the same frame, so one binding is
    // held throughout and the action must neither cancel nor start again.
    Push(click);
    Key(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_EQ(journal.Take(), "sp") << "the mouse button keeps it pressed";
    click.type = SDL_MOUSEBUTTONUP;
    Push(click);
    Frame();
    EXPECT_EQ(journal.Take(), "c");
}

TEST_F(ActionTest, DisabledActionsStayQuietAndDisablingCancels) {
    auto fire = asset->FindAction("Fire");
    Journal journal;
    journal.Watch(*fire);
    // The key goes down while the action is disabled. Nothing is raised, but the device state
    // keeps the key as held, which is what the action finds when it is enabled below.
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_EQ(journal.Take(), "");
    EXPECT_FALSE(fire->IsPressed());
    fire->Enable();
    Frame();
    EXPECT_EQ(journal.Take(), "sp") << "a key held before enabling counts";
    fire->Disable();
    // No frame runs between Disable and this check, so the cancel has to be raised by Disable
    // itself.
    EXPECT_EQ(journal.Take(), "c");
    EXPECT_FALSE(fire->IsPressed());
}

TEST_F(ActionTest, WasdCompositeGivesNormalisedVector) {
    auto move = asset->FindAction("Move");
    move->Enable();
    // A diagonal of length 1 has components of about 0.707. Without normalising, W and D together
    // would give (1, 1), a length of about 1.414.
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<SDL_Scancode> held;
        glm::vec2 expected;
    };
    // Opposite keys cancel out before the length is normalised: A with D gives (0, 0), and W, S
    // and D together leave (1, 0) at full length, not a shortened vector.
    const Case cases[] = {
        {{SDL_SCANCODE_W}, {0, 1}},
        {{SDL_SCANCODE_D}, {1, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_D}, {d, d}},
        {{SDL_SCANCODE_S, SDL_SCANCODE_A}, {-d, -d}},
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_D}, {1, 0}},
    };
    for (auto& c : cases) {
        for (auto code : c.held) Key(code, true);
        Frame();
        glm::vec2 value = move->ReadValue<glm::vec2>();
        EXPECT_NEAR(value.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(value.y, c.expected.y, 1e-5f);
        // Letting go and running a frame brings the vector back to zero, so no key leaks into the
        // next row.
        for (auto code : c.held) Key(code, false);
        Frame();
        EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0));
    }
}

TEST_F(ActionTest, ValuePhasesStartChangeAndCancelWithZero) {
    auto move = asset->FindAction("Move");
    move->Enable();
    Journal journal;
    journal.Watch(*move);
    Key(SDL_SCANCODE_W, true);
    Frame();
    EXPECT_EQ(journal.Take(), "sp");
    Frame();
    EXPECT_EQ(journal.Take(), "") << "an unchanged value raises nothing";
    // W is still held, so the value goes from (0, 1) to about (0.707, 0.707). That is a change in
    // an action already under way: performed again, but not started again.
    Key(SDL_SCANCODE_D, true);
    Frame();
    EXPECT_EQ(journal.Take(), "p");
    Key(SDL_SCANCODE_W, false);
    Key(SDL_SCANCODE_D, false);
    Frame();
    // The lines are compared directly because Take would also clear the values needed next. The
    // assertion stops the test if there is no entry, which keeps the index 0 below valid.
    ASSERT_EQ(journal.lines, std::vector<std::string>{"c"});
    EXPECT_EQ(journal.values[0], glm::vec2(0));
}

TEST_F(ActionTest, ContentFaultsNameFileAndLine) {
    struct Case {
        const char* yaml;
        const char* where;
    };
    // The rows hold an unknown key name, an unknown action type, an unknown field and an unknown
    // gamepad control. The number is the line of the offending entry, counted from 1: in the first
    // row the binding with "Nope" stands on the sixth line of the text.
    const Case cases[] = {
        {"maps:\n  - name: A\n    actions:\n      - name: X\n        bindings:\n          - {path: "
         "keyboard/Nope}\n",
         "bad.yaml:6"},
        {"maps:\n  - name: A\n    actions:\n      - name: X\n        type: Trigger\n", "bad.yaml:5"},
        {"maps:\n  - name: A\n    colour: red\n", "bad.yaml:3"},
        {"maps:\n  - name: A\n    actions:\n      - {name: X, bindings: [{path: gamepad/z}]}\n",
         "bad.yaml:4"},
    };
    for (auto& c : cases) {
        try {
            InputActionAsset::FromYaml(c.yaml, "bad.yaml");
            // Reached only when FromYaml returned without throwing. An exception of another type
            // is not caught here and fails the test through gtest.
            ADD_FAILURE() << "accepted: " << c.yaml;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST_F(ActionTest, ShippedBindingsLoadWithTheActionsTheGameLooksUp) {
    TypeRegistry::Asset<InputActionAsset>("InputActionAsset");
    struct File {
        const char* key;
        std::vector<const char*> actions;
    };
    const File files[] = {
        {"data/input/controls",
         {"Move", "Aim", "Fire", "AltFire", "Run", "ShoulderR", "ShoulderL", "Select", "Jump", "MenuBack",
          "MenuOk"}},
        {"data/input/console",
         {"Move", "Jump", "Run", "ShoulderR", "ShoulderL", "Select", "PrimaryFingerPosition",
          "SecondaryFingerPosition", "SecondaryTouchContact"}},
    };
    for (auto& file : files) {
        auto loaded = InputActionAsset::Load(file.key);
        for (auto* name : file.actions) EXPECT_TRUE(loaded->FindAction(name)) << file.key << " " << name;
        // Both files have to use these exact scheme names, with keyboard and mouse sharing one.
        EXPECT_EQ(loaded->SchemeFor(InputDevice::Keyboard), "MouseKeyboard");
        EXPECT_EQ(loaded->SchemeFor(InputDevice::Mouse), "MouseKeyboard");
        EXPECT_EQ(loaded->SchemeFor(InputDevice::Gamepad), "Gamepad");
        EXPECT_EQ(loaded->SchemeFor(InputDevice::Touch), "Touch");
    }
}

}  // namespace

namespace {

TEST(ControlPathTest, NamesReadAsTheirControls) {
    struct Case {
        const char* text;
        ControlKind kind;
        int code;
        InputDevice device;
    };
    // A lower-case "w" finds the same key as "W", and a name with a space stays whole. "leftstick"
    // is the stick itself, while "leftstickpress" is the button under it. For touch the code is
    // the finger's place in order, so "secondary" gives 1.
    const Case cases[] = {
        {"keyboard/Left Shift", ControlKind::Key, SDL_SCANCODE_LSHIFT, InputDevice::Keyboard},
        {"keyboard/w", ControlKind::Key, SDL_SCANCODE_W, InputDevice::Keyboard},
        {"mouse/right", ControlKind::MouseButton, SDL_BUTTON_RIGHT, InputDevice::Mouse},
        {"gamepad/leftstick", ControlKind::GamepadStick, 0, InputDevice::Gamepad},
        {"gamepad/leftstickpress", ControlKind::GamepadButton, SDL_CONTROLLER_BUTTON_LEFTSTICK,
         InputDevice::Gamepad},
        {"gamepad/dpdown", ControlKind::GamepadButton, SDL_CONTROLLER_BUTTON_DPAD_DOWN, InputDevice::Gamepad},
        {"gamepad/righttrigger", ControlKind::GamepadAxis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
         InputDevice::Gamepad},
        {"touch/secondary/contact", ControlKind::TouchContact, 1, InputDevice::Touch},
    };
    for (auto& c : cases) {
        ControlPath path = ControlPath::Parse(c.text);
        EXPECT_EQ(path.kind, c.kind) << c.text;
        EXPECT_EQ(path.code, c.code) << c.text;
        EXPECT_EQ(path.Device(), c.device) << c.text;
    }
    // Nearly right texts must throw as well: an empty control name after the slash, an unknown
    // device, or an extra slash after a valid control.
    for (const char* bad : {"keyboard/Hyper", "gamepad/paddle9", "onscreen/", "joystick/a", "mouse/left/"})
        EXPECT_THROW(ControlPath::Parse(bad), std::invalid_argument) << bad;
}

}  // namespace
