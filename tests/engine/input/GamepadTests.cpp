/*
 * Plugs virtual gamepads into the input system and checks control schemes, trigger thresholds,
 * pads that come and go, and rumble. A test moves a pad's controls, runs a frame so that the
 * change is seen, and then reads the action, the player's scheme or the motors. Rumble is looked
 * at from both ends: MotorSpeeds on the engine's Gamepad is the speed in force there, Rumble on
 * the virtual pad is what reached the device. Rumble itself runs as a task that advances with the
 * frames.
 */
#include "InputFixture.h"
#include "engine/input/Gamepad.h"
#include "engine/input/GamepadRumble.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/VirtualGamepad.h"

using namespace Engine;

namespace {

// Both actions are bound in each scheme, so the same action can be handed from the keyboard to the
// gamepad and back.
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
          - {scheme: Gamepad, path: gamepad/righttrigger}
      - name: Move
        type: Vector2
        bindings:
          - scheme: MouseKeyboard
            composite: {up: keyboard/W, down: keyboard/S, left: keyboard/A, right: keyboard/D}
          - {scheme: Gamepad, path: gamepad/leftstick}
)";

struct GamepadTest : InputFixture {
    std::shared_ptr<InputActionAsset> asset = InputActionAsset::FromYaml(bindings, "test.yaml");
    std::vector<int> connected, disconnected;

    void SetUp() override {
        InputFixture::SetUp();
        // The base SetUp resets the input system, so the handlers are added after it.
        Gamepad::Connected().Add([this](int id) { connected.push_back(id); });
        Gamepad::Disconnected().Add([this](int id) { disconnected.push_back(id); });
    }
    /// A plugged-in virtual pad whose connection the input system has seen.
    std::unique_ptr<VirtualGamepad> Plug(const char* name = "Pad") {
        auto pad = std::make_unique<VirtualGamepad>(name);
        // gtest's fatal assertions need a function that returns void, so this one uses EXPECT
        // although a failure makes the rest pointless.
        EXPECT_TRUE(pad->Attach());
        Frame();
        EXPECT_NE(pad->Id(), -1);
        return pad;
    }
};

TEST_F(GamepadTest, SchemeFollowsTheLastDeviceUsed) {
    auto& object = World::Get().CreateObject("player");
    auto& input = object.AddComponent<PlayerInput>();
    input.SetActions(asset);
    std::vector<std::string> schemes;
    input.ControlsChanged().Add([&](const std::string& scheme) { schemes.push_back(scheme); });
    Journal fire;
    input.ActionEvent("Fire").Add([&](const InputActionContext& c) {
        // ActionEvent delivers all phases through one event, so the phase has to be worked out
        // from the context before it is noted.
        fire.Note(c.Started() ? "s" : c.Performed() ? "p" : "c", c);
    });
    auto pad = Plug();
    EXPECT_EQ(input.CurrentControlScheme(), "MouseKeyboard") << "the first scheme before any input";

    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_EQ(input.CurrentControlScheme(), "MouseKeyboard");
    EXPECT_EQ(fire.Take(), "sp");
    // Space is not released here. The scheme changes while the key is down and the trigger is
    // pulled in the same frame, so Fire must pass from one to the other without a cancel or a
    // second start.
    pad->SetAxis(GamepadAxis::RightTrigger, 1);
    Frame();
    EXPECT_EQ(input.CurrentControlScheme(), "Gamepad");
    EXPECT_EQ(fire.Take(), "") << "the trigger carries the press over; the held key no longer counts";
    pad->SetAxis(GamepadAxis::RightTrigger, 0);
    Frame();
    EXPECT_EQ(fire.Take(), "c") << "the key is ignored while the gamepad is in use";
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_W, true);
    Frame();
    // The asset binds nothing to A, yet pressing it is enough to change the scheme.
    pad->SetButton(GamepadButton::A, true);
    Frame();
    pad->SetButton(GamepadButton::A, false);
    Frame();
    // The list holds changes only: the scheme in force at the beginning is missing from it, and
    // releasing A adds nothing.
    EXPECT_EQ(schemes, (std::vector<std::string>{"Gamepad", "MouseKeyboard", "Gamepad"}));
}

TEST_F(GamepadTest, TriggerPressShortOfThePressPointOnlyStarts) {
    auto fire = asset->FindAction("Fire");
    fire->Enable();
    Journal journal;
    journal.Watch(*fire);
    auto pad = Plug();
    // At 0.35 the action starts, and 0.45 is still no press, so falling back to 0 raises no
    // cancel. 0.9 gives a full press. Now 0.45 is enough to keep it held, and 0.2 lets it go. The
    // point of release thus lies below the press point, which keeps a trigger resting near one
    // value from flickering.
    const std::pair<float, const char*> steps[] = {{0.35f, "s"}, {0.45f, ""}, {0.0f, ""},
                                                   {0.9f, "sp"}, {0.45f, ""}, {0.2f, "c"}};
    for (auto [trigger, phases] : steps) {
        pad->SetAxis(GamepadAxis::RightTrigger, trigger);
        Frame();
        EXPECT_EQ(journal.Take(), phases) << "trigger " << trigger;
    }
}

TEST_F(GamepadTest, GamepadsComeAndGoMidGame) {
    auto move = asset->FindAction("Move");
    move->Enable();
    EXPECT_EQ(Gamepad::Current(), nullptr);
    auto first = Plug("First");
    ASSERT_EQ(connected.size(), 1u);
    ASSERT_NE(Gamepad::Current(), nullptr);
    EXPECT_EQ(Gamepad::Current()->Id(), first->Id());

    first->SetStick(0, {0, 1});
    Frame();
    // SDL carries stick positions as 16-bit integers, so the value comes back only nearly equal
    // and needs a tolerance.
    EXPECT_NEAR(move->ReadValue<glm::vec2>().y, 1, 1e-3f);
    EXPECT_LT(std::abs(move->ReadValue<glm::vec2>().x), 1e-3f);
    auto second = Plug("Second");
    EXPECT_EQ(Gamepad::Current()->Id(), first->Id()) << "a new pad becomes current only when used";
    // The id is read while the pad is still attached, to compare with the one reported after it
    // has gone.
    int firstId = first->Id();
    first->Detach();
    Frame();
    EXPECT_EQ(disconnected, std::vector<int>{firstId});
    EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0)) << "the stick of an unplugged pad lets go";
    ASSERT_NE(Gamepad::Current(), nullptr);
    // The second pad has not been used yet, but it takes over because the current one is gone.
    EXPECT_EQ(Gamepad::Current()->Id(), second->Id());
    second->SetStick(0, {-1, 0});
    Frame();
    EXPECT_NEAR(move->ReadValue<glm::vec2>().x, -1, 1e-3f);
    second->Detach();
    Frame();
    EXPECT_EQ(Gamepad::Current(), nullptr);
    EXPECT_TRUE(Gamepad::All().empty());
    EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0));
}

TEST_F(GamepadTest, UnpluggingDuringRumbleEndsIt) {
    auto pad = Plug();
    // The task is handed over and runs on by itself, moving forward with each Frame below.
    Tasks::Adopt(RumbleGamepad(1.0f, 0.5f));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_GT(pad->Rumble().x, 0.4f);
    EXPECT_EQ(pad->Rumble().x, pad->Rumble().y);
    EXPECT_EQ(Tasks::WaitingCount(), 1u);
    pad->Detach();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Tasks::WaitingCount(), 0u) << "the rumble ended with its pad";
    EXPECT_EQ(Gamepad::Current(), nullptr);

    auto next = Plug("Next");
    // These frames give a rumble that had wrongly survived the chance to reach the new pad.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(next->Rumble(), glm::vec2(0));
    EXPECT_EQ(Gamepad::Current()->MotorSpeeds(), glm::vec2(0)) << "no motor state carried over";
}

TEST_F(GamepadTest, RumbleEasesToRestThenPausesHaptics) {
    auto pad = Plug();
    Tasks::Adopt(RumbleGamepad(0.5f, 0.8f));
    std::vector<float> speeds;
    for (int i = 0; i < 40; ++i) {
        // The speed is read before the frame runs, so the first entry is the one set as soon as
        // the rumble began.
        speeds.push_back(Gamepad::Current()->MotorSpeeds().x);
        Frame();
    }
    // The second argument is the strength: the first speed is 0.8 scaled by the easing at 1/30 of
    // the way.
    EXPECT_NEAR(speeds.front(), 0.8f * EaseOut01(1 / 30.0f), 1e-4f);
    // Sorted when read backwards means that no speed is higher than the one before it; equal
    // neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(speeds.rbegin(), speeds.rend())) << "the speed only falls";
    EXPECT_EQ(speeds.back(), 0);
    EXPECT_EQ(pad->Rumble(), glm::vec2(0));
    EXPECT_TRUE(Gamepad::Current()->HapticsPaused());
}

TEST_F(GamepadTest, PausedHapticsKeepSpeedsAndResumeRestoresThem) {
    auto pad = Plug();
    Gamepad::Current()->SetMotorSpeeds(0.25f, 0.75f);
    // No frame has run since SetMotorSpeeds, so the speeds must reach the device at once.
    EXPECT_NEAR(pad->Rumble().x, 0.25f, 1e-3f);
    EXPECT_NEAR(pad->Rumble().y, 0.75f, 1e-3f);
    // Pausing stills the motors but must remember the speeds, since resuming brings 0.75 back
    // without another SetMotorSpeeds. The reset further down clears the remembered speeds too.
    Input::PauseHaptics();
    EXPECT_EQ(pad->Rumble(), glm::vec2(0));
    Input::ResumeHaptics();
    EXPECT_NEAR(pad->Rumble().y, 0.75f, 1e-3f);
    Input::ResetHaptics();
    EXPECT_EQ(pad->Rumble(), glm::vec2(0));
    EXPECT_EQ(Gamepad::Current()->MotorSpeeds(), glm::vec2(0));
}

}  // namespace
