/*
 * Draws the on-screen touch controls and samples single pixels to see when they show, where they
 * lie and which way up their art is. Each fixture builds one control in the world and sets its
 * fields as content would. Tests push raw SDL events, and the next Draw shows their effect, so the
 * order of pushing and drawing decides what is seen.
 */
#include <SDL.h>

#include "InputFixture.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenControls.h"
#include "engine/render/RenderFixture.h"

using namespace Engine;

namespace {

struct OnScreenDraw : Testing::RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        // Without this, touch use remembered from an earlier test could show the control before
        // the first finger.
        Input::Reset();
        auto& button = World::Get().CreateObject("hud").AddComponent<OnScreenButton>();
        Node fields = Node::Map();
        fields.Set("_control", Node::Scalar("fire"));
        Node center = Node::List();
        center.Push(Node::Scalar("0.5"));
        center.Push(Node::Scalar("0.5"));
        // The centre is a fraction of the screen: 0.5 both ways is pixel (32, 32) in the checks
        // below.
        fields.Set("_center", center);
        fields.Set("_radius", Node::Scalar("0.25"));
        fields.Set("_color", Node::Scalar("#ffffffff"));
        SetFields(button, fields);
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(OnScreenDraw, ButtonIsDrawnOnlyWhileTouchIsInUse) {
    Draw();
    EXPECT_EQ(At(32, 32), Rgb(0x000000ff)) << "hidden before any touch";
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 5;
    finger.tfinger.fingerId = 1;
    // The finger lands well away from the disc, so it is touch anywhere on the screen that shows
    // the button, not a press on it.
    finger.tfinger.x = finger.tfinger.y = 0.1f;
    Push(finger);
    Draw();
    EXPECT_EQ(At(32, 32), Rgb(0xffffffff));
    EXPECT_EQ(At(4, 60), Rgb(0x000000ff)) << "only the disc is drawn";
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    Push(key);
    Draw();
    EXPECT_EQ(At(32, 32), Rgb(0x000000ff)) << "hidden again after keyboard input";
}

}  // namespace

namespace {

struct OnScreenSpriteDraw : Testing::RenderFixture {
    // Colours are packed with red in the highest byte, then green, blue and alpha, which is ff for
    // opaque.
    static constexpr uint32_t Red = 0xff0000ff, Green = 0x00ff00ff, Blue = 0x0000ffff, White = 0xffffffff,
                              Yellow = 0xffff00ff;
    OnScreenStick* stick = nullptr;

    void SetUp() override {
        RenderFixture::SetUp();
        Input::Reset();
        stick = &World::Get().CreateObject("hud").AddComponent<OnScreenStick>();
        Node fields = Node::Map();
        fields.Set("_control", Node::Scalar("move"));
        fields.Set("_radius", Node::Scalar("0.25"));
        // White, so that the colours of the sprites reach the screen unchanged.
        fields.Set("_color", Node::Scalar("#ffffffff"));
        SetFields(*stick, fields);
        // The base's four quadrants tell its orientation apart; the knob is one colour.
        stick->SetSprite(SpriteOf(Pixels({2, 2}, {Red, Green, Blue, White}), 1));
        stick->SetKnobSprite(SpriteOf(Pixels({1, 1}, {Yellow}), 1));
    }
    static void Finger(Uint32 type, float x, float y) {
        SDL_Event finger{};
        finger.type = type;
        // The ids are the same for each call, so a motion carries on the touch that an earlier
        // finger-down began.
        finger.tfinger.touchId = 5;
        finger.tfinger.fingerId = 1;
        finger.tfinger.x = x;
        finger.tfinger.y = y;
        SDL_PushEvent(&finger);
    }
};

TEST_F(OnScreenSpriteDraw, StickDrawsItsArtUprightAndTheKnobFollowsTheFinger) {
    // Window coordinates run down from the top; the screen's pixels up from the bottom.
    Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    Draw();
    // The four samples lie 12 pixels from the centre both ways, such as 32 - 12 = 20 and 32 + 12 =
    // 44. That is inside the base but clear of the knob, one in each quadrant.
    EXPECT_EQ(At(20, 44), Rgb(Red)) << "the image's top-left shows at the top-left";
    EXPECT_EQ(At(44, 44), Rgb(Green));
    EXPECT_EQ(At(20, 20), Rgb(Blue));
    EXPECT_EQ(At(44, 20), Rgb(White));
    EXPECT_EQ(At(32, 32), Rgb(Yellow)) << "the knob rests in the middle";
    EXPECT_EQ(At(4, 4), Rgb(0x000000ff)) << "nothing outside the stick's square";

    Finger(SDL_FINGERMOTION, 0.9f, 0.5f);
    Draw();
    // Half the width is pixel 32, so a finger at 0.9 stands near pixel 58. The knob must reach 47
    // but leave 58 black, as its travel ends at the stick's radius.
    EXPECT_EQ(At(47, 32), Rgb(Yellow)) << "the knob is pushed to the rim, no further";
    EXPECT_EQ(At(58, 32), Rgb(0x000000ff));
    // This pixel lies 4 to the left of the centre and 4 above it, so the base's top-left colour
    // has to appear there.
    EXPECT_EQ(At(28, 36), Rgb(Red)) << "the base shows where the knob was";
}

}  // namespace
