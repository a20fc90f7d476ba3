/*
 * Tests InputHandler from two sides. Some tests call its handlers directly with made-up contexts,
 * others press a virtual gamepad and let the input travel through actions and wiring loaded from
 * content. In both, Listener components on the handler's callback lists record what arrives and in
 * which order. Device changes take effect only when Frame pumps the events and runs the world. The
 * last tests cover the rumble, which runs over several frames, and the on-screen fire button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Content.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/session/CharacterStick.h"
#include "game/session/InputHandler.h"

using namespace Engine;

namespace {

/// Records what reaches a callback list.
class Listener : public Component {
public:
    std::vector<bool> buttons;
    std::vector<glm::vec2> vectors;
    void OnButton(bool value) { buttons.push_back(value); }
    void OnVector(glm::vec2 value) { vectors.push_back(value); }
};

struct InputHandlerTest : ::testing::Test {
    Object* object = nullptr;
    InputHandler* handler = nullptr;
    Listener* listener = nullptr;

    void SetUp() override {
        World::Shutdown();
        RegisterInputTypes();
        RegisterInputHandlerTypes();
        // The pump between the two resets takes up events still queued from an earlier test, and
        // the second reset clears what they brought in.
        Input::Reset();
        Input::PumpEvents();
        Input::Reset();
        World::Get().LoadSceneNow("Run");
        object = &World::Get().CreateObject("input");
        // Switched off before the handler is added, so that InputAsset is in place before the
        // handler is ever enabled. Tests that call handlers directly leave it off.
        object->SetActive(false);
        handler = &object->AddComponent<InputHandler>();
        handler->InputAsset = InputActionAsset::Load("data/input/controls");
        listener = &object->AddComponent<Listener>();
    }
    void TearDown() override {
        World::Shutdown();
        Input::Reset();
    }
    // Events are pumped first so that the world's frame already sees the device changes made just
    // before it.
    static void Frame() {
        Input::PumpEvents();
        World::Get().Frame();
    }
};

// The last member stays null, so a handler called this way has to manage with the phase and the
// value.
InputActionContext At(InputActionPhase phase, glm::vec2 value = glm::vec2(0)) {
    return {phase, value, nullptr};
}

using ButtonList = Event<bool> InputHandler::*;
using ButtonHandler = void (InputHandler::*)(const InputActionContext&);
// Pairs each callback list with the handler that should feed it. The names array in the
// ClearInputs test follows the same order, so a new row needs a name at the same place there.
const std::pair<ButtonList, ButtonHandler> buttonHandlers[] = {
    {&InputHandler::_fire, &InputHandler::Fire},
    {&InputHandler::_altFire, &InputHandler::AltFire},
    {&InputHandler::_run, &InputHandler::Run},
    {&InputHandler::_shoulderR, &InputHandler::ShoulderR},
    {&InputHandler::_shoulderL, &InputHandler::ShoulderL},
    {&InputHandler::_select, &InputHandler::Select},
    {&InputHandler::_home, &InputHandler::Home},
    {&InputHandler::_quit, &InputHandler::Quit},
    {&InputHandler::_menuBack, &InputHandler::MenuBack},
    {&InputHandler::_menuOk, &InputHandler::MenuOk},
};

TEST_F(InputHandlerTest, ButtonHandlersDeliverTrueOnPerformAndFalseOnCancel) {
    int index = 0;
    for (auto [list, method] : buttonHandlers) {
        // Each pair gets its own listener, so a handler that feeds the wrong list leaves its own
        // recording short and another's too long.
        Listener& own = object->AddComponent<Listener>();
        (handler->*list).Add(&own, &Listener::OnButton);
        // The value is the same in all four phases, so the phase alone must decide: Performed
        // gives true, Cancelled gives false, Started and Waiting give nothing.
        for (auto phase : {InputActionPhase::Started, InputActionPhase::Performed,
                           InputActionPhase::Cancelled, InputActionPhase::Waiting})
            (handler->*method)(At(phase, {1, 0}));
        EXPECT_EQ(own.buttons, (std::vector<bool>{true, false})) << "handler " << index;
        ++index;
    }
}

// Unlike buttons, vectors pass in any of the phases tried here. The zero that comes with Cancelled
// matters, as it tells a listener that the stick was let go. {3, 4} arrives at its full length and
// is not normalised.
TEST_F(InputHandlerTest, VectorHandlersPassEveryValue) {
    handler->_move.Add(listener, &Listener::OnVector);
    handler->_aim.Add(listener, &Listener::OnVector);
    handler->Move(At(InputActionPhase::Started, {0, 1}));
    handler->Move(At(InputActionPhase::Cancelled));
    handler->Aim(At(InputActionPhase::Performed, {3, 4}));
    EXPECT_EQ(listener->vectors, (std::vector<glm::vec2>{{0, 1}, {0, 0}, {3, 4}}));
}

TEST_F(InputHandlerTest, MouseInUseOnlyForTheMouseKeyboardScheme) {
    const std::pair<const char*, bool> cases[] = {
        {"MouseKeyboard", true}, {"Gamepad", false}, {"Touch", false}, {"mousekeyboard", false}, {"", false}};
    EXPECT_FALSE(handler->MouseInUse);
    for (auto [scheme, expected] : cases) {
        // Set to the opposite first, so each case passes only if the handler really writes the
        // flag. The scheme name must match in its exact case.
        handler->MouseInUse = !expected;
        handler->NewDeviceDetected(scheme);
        EXPECT_EQ(handler->MouseInUse, expected) << scheme;
    }
}

TEST_F(InputHandlerTest, ClearInputsKeepsAimAltFireHomeQuitAndMenus) {
    handler->_move.Add(listener, &Listener::OnVector);
    handler->_aim.Add(listener, &Listener::OnVector);
    // One listener is on all ten button lists, so what is left after clearing can be told from
    // which lists are still filled.
    for (auto [list, method] : buttonHandlers) (handler->*list).Add(listener, &Listener::OnButton);
    handler->ClearInputs();
    EXPECT_TRUE(handler->_move.Empty());
    EXPECT_FALSE(handler->_aim.Empty());
    std::vector<std::string> kept;
    const char* names[] = {"fire",   "altFire", "run",  "shoulderR", "shoulderL",
                           "select", "home",    "quit", "menuBack",  "menuOk"};
    for (size_t i = 0; i < std::size(buttonHandlers); ++i)
        if (!(handler->*buttonHandlers[i].first).Empty()) kept.push_back(names[i]);
    EXPECT_EQ(kept, (std::vector<std::string>{"altFire", "home", "quit", "menuBack", "menuOk"}));
    handler->Home(At(InputActionPhase::Performed));
    EXPECT_EQ(listener->buttons, std::vector<bool>{true}) << "the pause handler still hears home";
}

TEST_F(InputHandlerTest, EnablingLooksUpActionsAndEnablesOnlyMoveAndAim) {
    // Activating the object is what makes the handler look up its actions. The home property is
    // fed by the action called "Jump".
    object->SetActive(true);
    ASSERT_TRUE(handler->FireAction && handler->HomeAction && handler->MenuOkAction &&
                handler->MenuBackAction);
    EXPECT_EQ(handler->HomeAction->Name(), "Jump");
    EXPECT_FALSE(handler->FireAction->Enabled());
    EXPECT_EQ(handler->Movement(), glm::vec2(0));

    auto& other = World::Get().CreateObject("bare");
    other.SetActive(false);
    auto& bare = other.AddComponent<InputHandler>();
    // This asset knows only Fire. The missing actions must leave empty properties, and reading the
    // movement or the aim must give zero rather than fail.
    bare.InputAsset = InputActionAsset::FromYaml("maps: [{name: P, actions: [{name: Fire}]}]");
    other.SetActive(true);
    EXPECT_TRUE(bare.FireAction);
    EXPECT_FALSE(bare.RunAction) << "an absent action leaves its property empty";
    EXPECT_EQ(bare.Movement(), glm::vec2(0));
    EXPECT_EQ(bare.Aiming(), glm::vec2(0));
}

/// A content folder with one player template wired as a scene wires it, removed afterwards.
class ScratchContent {
public:
    ScratchContent() {
        // mkdtemp replaces the X characters in place, which is why it gets a string that can be
        // written to. The resulting folder is new, so runs side by side do not disturb each other.
        std::string pattern = (std::filesystem::temp_directory_path() / "input-XXXXXX").string();
        _root = mkdtemp(pattern.data());
        Write("data/input/pad.yaml", R"(type: InputActionAsset
schemes:
  - {name: MouseKeyboard, devices: [keyboard, mouse]}
  - {name: Gamepad, devices: [gamepad]}
maps:
  - name: Player
    actions:
      - {name: Move, type: Vector2, bindings: [{scheme: Gamepad, path: gamepad/leftstick}]}
      - {name: Run, bindings: [{scheme: Gamepad, path: gamepad/a}]}
      - {name: Fire, bindings: [{scheme: Gamepad, path: gamepad/righttrigger}]}
)");
        // The targets name the InputHandler on the same object, and each call names the method to
        // run. Fire is given as Player/Fire while the others use the bare action name, so both
        // ways of naming are covered.
        Write("templates/player.yaml", R"(name: Player
components:
  InputHandler:
    InputAsset: data/input/pad
  PlayerInput:
    _actions: data/input/pad
    _defaultMap: Player
    _actionEvents:
      - {actionName: Move, event: [{target: ".:InputHandler", call: Move}]}
      - {actionName: Run, event: [{target: ".:InputHandler", call: Run}]}
      - {actionName: Player/Fire, event: [{target: ".:InputHandler", call: Fire}]}
    _controlsChanged: [{target: ".:InputHandler", call: NewDeviceDetected}]
)");
        // Done last, when both files are complete.
        Content::SetRoot(_root);
    }
    ~ScratchContent() { std::filesystem::remove_all(_root); }

private:
    void Write(const std::string& path, const char* text) {
        std::filesystem::create_directories((_root / path).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file can be
        // read straight away.
        std::ofstream(_root / path) << text;
    }
    std::filesystem::path _root;
};

TEST_F(InputHandlerTest, GamepadPlayReachesTheListsThroughContentWiring) {
    ScratchContent content;
    Object& player = Content::Instantiate("player");
    auto* wired = player.GetComponent<InputHandler>();
    ASSERT_TRUE(wired);
    Listener& run = player.AddComponent<Listener>();
    Listener& fire = player.AddComponent<Listener>();
    wired->_run.Add(&run, &Listener::OnButton);
    wired->_move.Add(&run, &Listener::OnVector);
    wired->_fire.Add(&fire, &Listener::OnButton);
    // Starts as true so that the first gamepad input has to turn it off through the wired scheme
    // change.
    wired->MouseInUse = true;

    VirtualGamepad pad;
    ASSERT_TRUE(pad.Attach());
    // The attached pad needs a frame to be noticed before its buttons are used.
    Frame();
    pad.SetButton(GamepadButton::A, true);
    Frame();
    EXPECT_FALSE(wired->MouseInUse) << "the scheme change reached the handler";
    EXPECT_TRUE(wired->RunAction->IsPressed());
    pad.SetButton(GamepadButton::A, false);
    // 0.3 begins a press but does not complete it. Letting go again must not send a lone false to
    // the fire list.
    pad.SetAxis(GamepadAxis::RightTrigger, 0.3f);  // short of the press point
    Frame();
    pad.SetAxis(GamepadAxis::RightTrigger, 0);
    pad.SetStick(0, {1, 0});
    Frame();
    EXPECT_EQ(run.buttons, (std::vector<bool>{true, false}));
    EXPECT_TRUE(fire.buttons.empty()) << "a press that never performs delivers nothing";
    ASSERT_FALSE(run.vectors.empty());
    // Compared with a small margin rather than with exactly 1, as the value has passed through the
    // pad's axis.
    EXPECT_GT(run.vectors.back().x, 0.99f);
    EXPECT_GT(wired->Movement().x, 0.99f);
    pad.SetAxis(GamepadAxis::RightTrigger, 1);
    Frame();
    pad.SetAxis(GamepadAxis::RightTrigger, 0);
    Frame();
    EXPECT_EQ(fire.buttons, (std::vector<bool>{true, false})) << "a map-qualified action name is wired too";
}

// The handler keeps its own view of a button next to the action's. A press that was already down
// when the handler appeared is ignored until it is released, and the next press counts as usual.
TEST_F(InputHandlerTest, APressHeldOverFromTheLastSceneActsOnlyAfterItsRelease) {
    ScratchContent content;
    VirtualGamepad pad;
    ASSERT_TRUE(pad.Attach());
    Frame();
    pad.SetButton(GamepadButton::A, true);  // the confirm that opened the scene, still down
    pad.SetAxis(GamepadAxis::RightTrigger, 1);
    Frame();
    Object& player = Content::Instantiate("player");
    auto* wired = player.GetComponent<InputHandler>();
    Listener& run = player.AddComponent<Listener>();
    wired->_run.Add(&run, &Listener::OnButton);
    // Several frames are run so that the press has to stay ignored and not just be missed in the
    // first one.
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(wired->RunAction->IsPressed()) << "the action itself sees the held button";
    EXPECT_FALSE(wired->IsPressed(wired->RunAction));
    EXPECT_FALSE(wired->IsPressed(wired->FireAction)) << "a held trigger fires no shot";
    pad.SetButton(GamepadButton::A, false);
    pad.SetAxis(GamepadAxis::RightTrigger, 0);
    // This frame shows the release to the handler, which makes the buttons usable again but must
    // not itself be reported.
    Frame();
    EXPECT_TRUE(run.buttons.empty()) << "neither the press nor its release reached the list";
    pad.SetButton(GamepadButton::A, true);
    pad.SetAxis(GamepadAxis::RightTrigger, 1);
    Frame();
    EXPECT_EQ(run.buttons, std::vector<bool>{true});
    EXPECT_TRUE(wired->IsPressed(wired->RunAction));
    EXPECT_TRUE(wired->IsPressed(wired->FireAction));
}

TEST_F(InputHandlerTest, RumbleEndsAtZeroAndDoesNothingWithoutGamepad) {
    // Pausing first makes the later check meaningful: haptics can be running again only because
    // Rumble resumed them.
    Input::PauseHaptics();
    InputHandler::Rumble(0.2f, 0.5f);
    EXPECT_EQ(Tasks::WaitingCount(), 0u) << "no gamepad: it ends at once";

    VirtualGamepad pad;
    ASSERT_TRUE(pad.Attach());
    Frame();
    ASSERT_NE(Gamepad::Current(), nullptr);
    EXPECT_FALSE(Gamepad::Current()->HapticsPaused()) << "haptics were resumed all the same";
    // With a duration of 0 the strength of 0.9 must never reach the pad, and the haptics end up
    // paused again.
    InputHandler::Rumble(0, 0.9f);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(pad.RumbleCount(), 0) << "a rumble of no duration sets no speed but the final 0";
    EXPECT_TRUE(Gamepad::Current()->HapticsPaused());

    InputHandler::Rumble(0.2f, 0.5f);
    Frame();
    // One frame into the rumble the speed is still near the requested 0.5, with a little room
    // below it.
    EXPECT_GT(pad.Rumble().x, 0.45f);
    // Enough frames to outlast the 0.2 seconds. After that the speed must be zero and no task may
    // still be waiting.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(pad.Rumble(), glm::vec2(0));
    EXPECT_EQ(Tasks::WaitingCount(), 0u);
}

TEST_F(InputHandlerTest, TheFireButtonIsSeenOnlyWhileHeld) {
    auto& button = World::Get().CreateObject("fire button");
    auto& image = button.AddComponent<Image>();
    auto& stick = button.AddComponent<Morvanthel::CharacterStick>();
    *static_cast<Ref<Image>*>(
        TypeRegistry::Of<Morvanthel::CharacterStick>().FindField("_image")->Address(&stick)) = &image;
    // Set before the first frame, because that frame hides the image and a press is expected to
    // bring back exactly this colour.
    image.SetColor(Color{1, 1, 1, 1});
    Frame();
    EXPECT_EQ(image.GetColor().a, 0) << "it starts transparent";
    EXPECT_FALSE(stick.IsDown());
    stick.OnPointerDown({});
    Frame();
    EXPECT_EQ(image.GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(stick.IsDown()) << "a button that does not shoot only changes its colour";
    // No frame follows, so letting go has to hide the button at once.
    stick.OnPointerUp({});
    EXPECT_EQ(image.GetColor().a, 0);
    EXPECT_FALSE(stick.IsDown());
}

}  // namespace
