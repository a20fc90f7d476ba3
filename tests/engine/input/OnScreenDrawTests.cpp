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
        Input::Reset();
        auto& button = World::Get().CreateObject("hud").AddComponent<OnScreenButton>();
        Node fields = Node::Map();
        fields.Set("_control", Node::Scalar("fire"));
        Node center = Node::List();
        center.Push(Node::Scalar("0.5"));
        center.Push(Node::Scalar("0.5"));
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
