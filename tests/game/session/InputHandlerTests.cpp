#include <gtest/gtest.h>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"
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
        Input::Reset();
        Input::PumpEvents();
        Input::Reset();
        World::Get().LoadSceneNow("Run");
        object = &World::Get().CreateObject("input");
        object->SetActive(false);
        handler = &object->AddComponent<InputHandler>();
        handler->InputAsset = InputActionAsset::Load("data/input/controls");
        listener = &object->AddComponent<Listener>();
    }
    void TearDown() override {
        World::Shutdown();
        Input::Reset();
    }
    static void Frame() {
        Input::PumpEvents();
        World::Get().Frame();
    }
    /// The scene's player input, wired to the handler's operations as content wires it.
    PlayerInput& WirePlayerInput() {
        auto& input = object->AddComponent<PlayerInput>();
        input.SetActions(handler->InputAsset);
        using Method = void (InputHandler::*)(const InputActionContext&);
        const std::pair<const char*, Method> wiring[] = {{"Move", &InputHandler::Move},
                                                         {"Fire", &InputHandler::Fire},
                                                         {"Run", &InputHandler::Run},
                                                         {"Jump", &InputHandler::Home},
                                                         {"MenuOk", &InputHandler::MenuOk}};
        for (auto [action, method] : wiring) input.ActionEvent(action).Add(handler, method);
        input.ControlsChanged().Add(handler, &InputHandler::NewDeviceDetected);
        return input;
    }
};

InputActionContext At(InputActionPhase phase, glm::vec2 value = glm::vec2(0)) {
    return {phase, value, nullptr};
}

using ButtonList = Event<bool> InputHandler::*;
using ButtonHandler = void (InputHandler::*)(const InputActionContext&);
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
        Listener& own = object->AddComponent<Listener>();
        (handler->*list).Add(&own, &Listener::OnButton);
        for (auto phase : {InputActionPhase::Started, InputActionPhase::Performed,
                           InputActionPhase::Cancelled, InputActionPhase::Waiting})
            (handler->*method)(At(phase, {1, 0}));
        EXPECT_EQ(own.buttons, (std::vector<bool>{true, false})) << "handler " << index;
        ++index;
    }
}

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
        handler->MouseInUse = !expected;
        handler->NewDeviceDetected(scheme);
        EXPECT_EQ(handler->MouseInUse, expected) << scheme;
    }
}

TEST_F(InputHandlerTest, ClearInputsKeepsAimAltFireHomeQuitAndMenus) {
    handler->_move.Add(listener, &Listener::OnVector);
    handler->_aim.Add(listener, &Listener::OnVector);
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
    object->SetActive(true);
    ASSERT_TRUE(handler->FireAction && handler->HomeAction && handler->MenuOkAction &&
                handler->MenuBackAction);
    EXPECT_EQ(handler->HomeAction->Name(), "Jump");
    EXPECT_FALSE(handler->FireAction->Enabled());
    EXPECT_EQ(handler->Movement(), glm::vec2(0));

    auto& other = World::Get().CreateObject("bare");
    other.SetActive(false);
    auto& bare = other.AddComponent<InputHandler>();
    bare.InputAsset = InputActionAsset::FromYaml("maps: [{name: P, actions: [{name: Fire}]}]");
    other.SetActive(true);
    EXPECT_TRUE(bare.FireAction);
    EXPECT_FALSE(bare.RunAction) << "an absent action leaves its property empty";
    EXPECT_EQ(bare.Movement(), glm::vec2(0));
    EXPECT_EQ(bare.Aiming(), glm::vec2(0));
}

TEST_F(InputHandlerTest, GamepadPlayReachesTheListsThroughPlayerInput) {
    auto& input = WirePlayerInput();
    object->SetActive(true);
    handler->_run.Add(listener, &Listener::OnButton);
    handler->_move.Add(listener, &Listener::OnVector);
    Listener& fire = object->AddComponent<Listener>();
    handler->_fire.Add(&fire, &Listener::OnButton);
    handler->MouseInUse = true;

    VirtualGamepad pad;
    ASSERT_TRUE(pad.Attach());
    Frame();
    pad.SetButton(GamepadButton::A, true);
    Frame();
    EXPECT_EQ(input.CurrentControlScheme(), "Gamepad");
    EXPECT_FALSE(handler->MouseInUse);
    EXPECT_TRUE(handler->RunAction->IsPressed());
    pad.SetButton(GamepadButton::A, false);
    pad.SetAxis(GamepadAxis::RightTrigger, 0.3f);  // short of the press point
    Frame();
    pad.SetAxis(GamepadAxis::RightTrigger, 0);
    pad.SetStick(0, {1, 0});
    Frame();
    EXPECT_EQ(listener->buttons, (std::vector<bool>{true, false}));
    EXPECT_TRUE(fire.buttons.empty()) << "a press that never performs delivers nothing";
    ASSERT_FALSE(listener->vectors.empty());
    EXPECT_GT(listener->vectors.back().x, 0.99f);
    EXPECT_GT(handler->Movement().x, 0.99f);
}

TEST_F(InputHandlerTest, RumbleEndsAtZeroAndDoesNothingWithoutGamepad) {
    Input::PauseHaptics();
    InputHandler::Rumble(0.2f, 0.5f);
    EXPECT_EQ(Tasks::WaitingCount(), 0u) << "no gamepad: it ends at once";

    VirtualGamepad pad;
    ASSERT_TRUE(pad.Attach());
    Frame();
    ASSERT_NE(Gamepad::Current(), nullptr);
    EXPECT_FALSE(Gamepad::Current()->HapticsPaused()) << "haptics were resumed all the same";
    InputHandler::Rumble(0, 0.9f);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(pad.RumbleCount(), 0) << "a rumble of no duration sets no speed but the final 0";
    EXPECT_TRUE(Gamepad::Current()->HapticsPaused());

    InputHandler::Rumble(0.2f, 0.5f);
    Frame();
    EXPECT_GT(pad.Rumble().x, 0.45f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(pad.Rumble(), glm::vec2(0));
    EXPECT_EQ(Tasks::WaitingCount(), 0u);
}

}  // namespace
