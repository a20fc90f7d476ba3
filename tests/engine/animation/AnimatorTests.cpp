/*
 * Drives an Animator frame by frame through a small state machine built in code, and checks its
 * states, its sprites and the clip events it sends. Hero makes a fresh controller on each call, so
 * tests share no parameters or clips through it. Feet sits on the same object as the animator and
 * records the events that reach it. The expected numbers all follow from 60 frames a second
 * multiplied by the animator's speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

/// Receives clip events by operation name.
class Feet : public Component {
public:
    // A clip event's function must match the name given here, not the C++ method: "OnEndRoll"
    // reaches EndRoll.
    static void Describe(Schema<Feet>& type) {
        type.Operation("Step", &Feet::Step).Operation("OnEndRoll", &Feet::EndRoll);
    }
    // foot is the event's intParameter, 1 or 2 in Hero's idle clip.
    void Step(int foot) { steps.push_back(foot); }
    void EndRoll() { ++rolls; }

    std::vector<int> steps;
    int rolls = 0;
};

std::shared_ptr<Sprite> MakeSprite(std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

/// A clip of `count` frames named "<name>_<i>".
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, int count, float rate, bool loop) {
    std::vector<std::shared_ptr<Sprite>> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) frames.push_back(MakeSprite(name + "_" + std::to_string(i)));
    // A clip lasts count / rate seconds: 4 frames at rate 4 take one second, 3 frames at rate 6
    // take half a second.
    return std::make_shared<AnimationClip>(name, frames, rate, loop);
}

struct AnimatorTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        TypeRegistry::Component<Feet>("Feet");
    }
    void TearDown() override { World::Shutdown(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Get().Frame();
    }

    /// Idle (looping, footsteps at 1/4 and 3/4) and a one-shot Roll that returns by exit time.
    static std::shared_ptr<AnimatorController> Hero() {
        auto controller = std::make_shared<AnimatorController>();
        auto idle = MakeClip("idle", 4, 4, true);  // one second
        idle->AddEvent({.time = 0.25f, .function = "Step", .intParameter = 1});
        idle->AddEvent({.time = 0.75f, .function = "Step", .intParameter = 2});
        auto roll = MakeClip("roll", 3, 6, false);  // half a second
        // Lies exactly on the clip's end, the same moment at which the exit-time transition leaves
        // Roll, so the event must not be lost to the change of state.
        roll->AddEvent({.time = 0.5f, .function = "OnEndRoll"});
        controller->AddState("Idle", idle);
        controller->AddState("Roll", roll);
        controller->AddState("Stunned", MakeClip("stunned", 1, 1, true));
        controller->AddParameter("Roll", AnimatorParameterType::Trigger);
        controller->AddParameter("Stunned", AnimatorParameterType::Bool);
        controller->AddTransition("Idle", "Roll").conditions = {{"Roll", AnimatorConditionMode::If}};
        // This transition has no condition. An exit time of 1 means one full play of the clip,
        // here half a second or 30 frames.
        auto& back = controller->AddTransition("Roll", "Idle");
        back.hasExitTime = true;
        back.exitTime = 1;
        controller->AddTransition(AnimatorTransition::AnyState, "Stunned").conditions = {
            {"Stunned", AnimatorConditionMode::If}};
        // The only way out of Stunned, so a Roll trigger set meanwhile finds no transition to use
        // it up.
        controller->AddTransition("Stunned", "Idle").conditions = {{"Stunned", AnimatorConditionMode::IfNot}};
        return controller;
    }
};

TEST_F(AnimatorTest, TriggersLatchUntilATransitionUsesThem) {
    auto& object = World::Get().CreateObject("hero");
    auto& animator = object.AddComponent<Animator>(Hero());
    animator.SetBool("Stunned", true);
    Frames(1);
    ASSERT_EQ(animator.CurrentStateName(), "Stunned");
    animator.SetTrigger("Roll");
    animator.SetTrigger("Roll");
    Frames(5);
    EXPECT_EQ(animator.CurrentStateName(), "Stunned");
    EXPECT_TRUE(animator.GetBool("Roll")) << "no transition takes it while stunned";
    animator.SetBool("Stunned", false);
    // A single frame takes two transitions, Stunned to Idle and then Idle to Roll.
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Roll") << "back in Idle, the latched trigger is taken";
    EXPECT_FALSE(animator.GetBool("Roll")) << "used up once, though set twice";
    // One roll lasts 30 frames. Had the two SetTrigger calls been counted separately, a second
    // roll would still be running at frame 40.
    Frames(40);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "the roll ends by exit time and does not repeat";

    animator.SetBool("Stunned", true);
    Frames(1);
    animator.SetTrigger("Roll");
    animator.ResetTrigger("Roll");
    animator.SetBool("Stunned", false);
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "a reset trigger is gone";
}

TEST_F(AnimatorTest, ClipEventsFireEveryTimeThePlayheadPassesHoweverLargeTheStep) {
    // Ten seconds of idle in steps of every size: footsteps at 1/4 and 3/4 of each second.
    const float seconds = 10;
    // At scale 1 a frame plays 1/60 second; at 600 it plays ten seconds, so one step runs through
    // the idle loop ten times.
    for (float scale : {1.0f, 7.0f, 100.0f, 600.0f}) {
        SCOPED_TRACE(scale);
        auto& object = World::Get().CreateObject("hero");
        auto& feet = object.AddComponent<Feet>();
        auto& animator = object.AddComponent<Animator>(Hero());
        animator.SetSpeed(scale);
        // Gives 600, 86, 6 and 1 frames for the four scales. Because of the rounding at 7, the
        // time really played is worked out again below: 86 * 7 / 60 is about 10.03 seconds.
        int frames = static_cast<int>(std::lround(seconds * 60 / scale));
        Frames(frames);
        double played = frames * Time::FixedDeltaTime * scale;
        // An event at time t in a one-second loop is passed floor(played - t) + 1 times. For ten
        // seconds that is floor(9.75) + 1 = 10 and floor(9.25) + 1 = 10, so 20 steps.
        size_t expected = static_cast<size_t>(std::floor(played - 0.25) + 1 + std::floor(played - 0.75) + 1);
        EXPECT_EQ(feet.steps.size(), expected);
        for (size_t i = 0; i < feet.steps.size(); ++i)
            ASSERT_EQ(feet.steps[i], i % 2 ? 2 : 1) << "in time order";

        // A one-shot's closing event fires once even when a single step runs far past it.
        feet.steps.clear();
        animator.Play("Roll");
        // Enough frames for the half-second roll plus one more: 31, 6, 2 and 2 for the four
        // scales.
        Frames(static_cast<int>(std::ceil(0.5f * 60 / scale)) + 1);
        EXPECT_EQ(feet.rolls, 1);
        EXPECT_EQ(animator.CurrentStateName(), "Idle") << "left by exit time within the same step";
        // The next pass builds its own hero and Feet, so its counts start from zero.
        World::Get().Destroy(object);
        Frames(1);
    }
}

TEST_F(AnimatorTest, OverrideSetSwapsClipsByNameKeepsTheStateAndRestores) {
    auto controller = Hero();
    auto skin = std::make_shared<AnimatorOverride>(controller);
    // The key is the clip's name "idle", not the state "Idle". The new clip has the same length
    // and frame count, so a place in one is the same place in the other.
    skin->Replace("idle", MakeClip("gold_idle", 4, 4, true));
    auto& object = World::Get().CreateObject("hero");
    auto& animator = object.AddComponent<Animator>(controller);
    std::vector<std::string> shown;
    // Added after the animator has already shown idle_0, which is why shown begins with idle_1.
    animator.SpriteChanged().Add([&](const Sprite& sprite) { shown.push_back(sprite.name); });
    Frames(20);  // a third of a second: frame 1 of 4
    auto own = animator.GetAnimationSet();
    animator.SetAnimationSet(skin);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(animator.CurrentSprite()->name, "gold_idle_1") << "same place in the swapped clip";
    animator.SetTrigger("Roll");
    Frames(1);
    EXPECT_EQ(animator.CurrentSprite()->name, "roll_0") << "clips it does not replace stay";
    // Starting at 0.5 in a one-second clip of four frames lands on frame 2. The swap back must
    // then show idle_2 with no World frame in between.
    animator.Play("Idle", 0.5f);
    animator.SetAnimationSet(own);
    EXPECT_EQ(animator.CurrentSprite()->name, "idle_2");
    EXPECT_EQ(shown, (std::vector<std::string>{"idle_1", "gold_idle_1", "roll_0", "gold_idle_2", "idle_2"}));
}

TEST_F(AnimatorTest, AddedAtRunTimeItShowsFramesAtItsRateAndSpeed) {
    auto& object = World::Get().CreateObject("hero");
    auto& animator = object.AddComponent<Animator>(Hero());
    ASSERT_NE(animator.CurrentSprite(), nullptr) << "the first frame shows at once";
    EXPECT_EQ(animator.CurrentSprite()->name, "idle_0");
    Frames(20);
    EXPECT_EQ(animator.CurrentSprite()->name, "idle_1");
    animator.SetSpeed(0);
    Frames(60);
    EXPECT_EQ(animator.CurrentSprite()->name, "idle_1") << "speed 0 stands still";
    animator.SetSpeed(2);
    // A third of a second was played before; 15 frames at speed 2 add half a second. That makes
    // 0.83 seconds, and 0.83 * 4 falls in frame 3.
    Frames(15);
    EXPECT_EQ(animator.CurrentSprite()->name, "idle_3");
    // Enabling again starts over.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentSprite()->name, "idle_0");
    // With the game stopped only an animator in real time moves.
    auto& menu = World::Get().CreateObject("menu").AddComponent<Animator>(Hero());
    menu.SetUnscaledTime(true);
    // Puts both animators at the same speed, so only the clock they follow can set them apart.
    animator.SetSpeed(1);
    Time::SetTimeScale(0);
    Frames(20);
    EXPECT_EQ(animator.CurrentSprite()->name, "idle_0");
    EXPECT_EQ(menu.CurrentSprite()->name, "idle_1");
}

}  // namespace
