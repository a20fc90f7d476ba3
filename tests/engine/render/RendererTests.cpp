#include <fstream>

#include "engine/host/Cursor.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Vignette.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

constexpr uint32_t Red = 0xff0000ff, Green = 0x00ff00ff, Blue = 0x0000ffff, White = 0xffffffff;

struct RendererTest : RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        // 8 screen pixels per unit, the origin at the screen's centre.
        camera->SetOrthographicSize(4);
    }
};

TEST_F(RendererTest, SortsByLayerThenOrderThenHeight) {
    struct Case {
        const char* what;
        const char* layerA;
        int orderA;
        float yA;
        const char* layerB;
        int orderB;
        float yB;
        uint32_t top;
    };
    const Case cases[] = {
        {"later layer wins over order", "Foreground", -5, 0, "Default", 5, 0, Red},
        {"higher order wins in one layer", "Default", 1, 0, "Default", 0, 0, Red},
        {"lower object wins at equal order", "Default", 0, -0.25f, "Default", 0, 0.25f, Red},
        {"lower object loses to a higher order", "Default", 0, -0.25f, "Default", 1, 0.25f, Blue},
        {"the one added later wins a full tie", "Default", 0, 0, "Default", 0, 0, Blue},
    };
    auto square = SpriteOf(Pixels({1, 1}, {White}), 0.25f);  // 4 units wide
    for (const Case& c : cases) {
        auto& a = Place(square, {0, c.yA, 0}, Color::Hex(Red));
        auto& b = Place(square, {0, c.yB, 0}, Color::Hex(Blue));
        a.SetSortingLayer(c.layerA);
        a.SetOrder(c.orderA);
        b.SetSortingLayer(c.layerB);
        b.SetOrder(c.orderB);
        Draw();
        EXPECT_EQ(At(32, 32), Rgb(c.top)) << c.what;
        Destroy(a.GetObject());
        Destroy(b.GetObject());
        App::Get().Step(false);
    }
}

TEST_F(RendererTest, FlipsMirrorAboutThePivot) {
    // Red Green over Blue White, each texture pixel 8 screen pixels.
    auto quad = SpriteOf(Pixels({2, 2}, {Red, Green, Blue, White}), 1, {0.5f, 0.5f});
    auto& sprite = Place(quad, {0, 0, 0});
    struct Case {
        bool flipX, flipY;
        uint32_t topLeft, topRight, bottomLeft;
    };
    for (const Case& c : {Case{false, false, Red, Green, Blue}, Case{true, false, Green, Red, White},
                          Case{false, true, Blue, White, Red}, Case{true, true, White, Blue, Green}}) {
        sprite.SetFlipX(c.flipX);
        sprite.SetFlipY(c.flipY);
        Draw();
        SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        EXPECT_EQ(At(28, 36), Rgb(c.topLeft));
        EXPECT_EQ(At(36, 36), Rgb(c.topRight));
        EXPECT_EQ(At(28, 28), Rgb(c.bottomLeft));
    }
}

TEST_F(RendererTest, TiledSpriteRepeatsAndCutsTheLastTile) {
    // One tile: Red | Green, each texture pixel 4 screen pixels; 2.75 tiles wide, 1.5 high.
    auto tile = SpriteOf(Pixels({2, 1}, {Red, Green}), 2, {0, 0});
    auto& sprite = Place(tile, {-3, -1, 0});
    sprite.SetDrawMode(SpriteDrawMode::Tiled);
    sprite.SetSize({2.75f, 0.75f});
    Draw();
    // Screen x of world -3 is 8; a tile is 8 pixels, its texture pixels 4; the third tile is cut
    // after 6 pixels, in its green half.
    const uint32_t row[] = {Red, Green, Red, Green, Red};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(8 + 4 * i + 2, 26), Rgb(row[i])) << "tile cell " << i;
    EXPECT_EQ(At(8 + 21, 26), Rgb(Green)) << "end of the cut tile";
    EXPECT_EQ(At(8 + 22, 26), Pixel(0, 0, 0, 255)) << "past the tiled area";
    EXPECT_EQ(At(10, 24 + 5), Rgb(Red)) << "second row, cut in height";
    EXPECT_EQ(At(10, 24 + 7), Pixel(0, 0, 0, 255)) << "above the tiled area";
    auto bounds = sprite.Bounds();
    EXPECT_FLOAT_EQ(bounds.Size().x, 2.75f);
    EXPECT_FLOAT_EQ(bounds.min.y, -1);
}

TEST_F(RendererTest, ALargeTiledSpriteShowsEveryTileInViewHoweverPlaced) {
    // Tiles of one unit (red half, green half) over an area that reaches far past the view on
    // every side, so that only its middle shows. Each placement puts the tile edges at the same
    // world x (or y, when turned) so the same colours show.
    auto tile = SpriteOf(Pixels({2, 1}, {Red, Green}), 2, {0, 0});
    struct Case {
        glm::vec3 at;
        float turn;
        bool flip;
        bool alongY;  ///< The colours change along y.
    } cases[] = {
        {{-50.25f, -30, 0}, 0, false, false},
        {{50.25f, -30, 0}, 0, true, false},
        {{30, -50.25f, 0}, 90, false, true},
    };
    for (const Case& c : cases) {
        auto& sprite = Place(tile, c.at);
        sprite.GetObject().SetRotationZ(c.turn);
        sprite.SetFlipX(c.flip);
        sprite.SetDrawMode(SpriteDrawMode::Tiled);
        sprite.SetSize({100, 60});
        Draw();
        auto at = [&](int along) { return c.alongY ? At(32, along) : At(along, 32); };
        EXPECT_EQ(at(33), Rgb(Red)) << c.turn << " " << c.flip;
        EXPECT_EQ(at(37), Rgb(Green)) << c.turn << " " << c.flip;
        EXPECT_EQ(at(29), Rgb(Green)) << c.turn << " " << c.flip;
        EXPECT_EQ(at(25), Rgb(Red)) << c.turn << " " << c.flip;
        EXPECT_EQ(At(1, 1), Rgb(Red)) << "a corner of the view, " << c.turn << " " << c.flip;
        EXPECT_EQ(At(62, 62), Rgb(Red)) << "the far corner, " << c.turn << " " << c.flip;
        Destroy(sprite.GetObject());
        World::Get().Frame();
    }
}

TEST_F(RendererTest, PixelPerfectCameraKeepsWholePixels) {
    struct Case {
        int pixelsPerUnit;
        glm::ivec2 reference;
        glm::vec2 camera;
        int left, bottom, side;  ///< Where a one-unit square at (1, 1) lands, in screen pixels.
    };
    const Case cases[] = {
        // Zoom 2 (64 / 32): 8 pixels a unit; the camera moves to the pixel at x 0.25, y -0.25.
        {4, {32, 32}, {0.3f, -0.2f}, 38, 42, 8},
        // Zoom 1: the reference is larger than half the screen.
        {4, {40, 40}, {0.3f, -0.2f}, 35, 37, 4},
        // Zoom 4 from a small reference; the camera snaps to x 0.0625, y 0.125.
        {2, {16, 16}, {0.07f, 0.1f}, 39, 39, 8},
    };
    camera->SetPixelPerfect(true);
    auto unit = SpriteOf(Pixels({1, 1}, {White}), 1, {0, 0});
    Place(unit, {1, 1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ppu " << c.pixelsPerUnit << " reference " << c.reference.x);
        camera->SetPixelsPerUnit(c.pixelsPerUnit);
        camera->SetReferenceResolution(c.reference);
        camera->GetObject().SetPosition({c.camera, -10});
        Draw();
        int left = 0, bottom = 0, width = 0, height = 0;
        for (int x = 0; x < 64; ++x) width += At(x, c.bottom) == Rgb(White);
        for (int y = 0; y < 64; ++y) height += At(c.left, y) == Rgb(White);
        while (left < 64 && At(left, c.bottom) != Rgb(White)) ++left;
        while (bottom < 64 && At(c.left, bottom) != Rgb(White)) ++bottom;
        EXPECT_EQ(glm::ivec3(left, bottom, width), glm::ivec3(c.left, c.bottom, c.side));
        EXPECT_EQ(height, c.side);
        glm::vec3 screen = camera->WorldToScreen({1, 1, 0});
        EXPECT_EQ(glm::vec2(screen), glm::vec2(c.left, c.bottom));
        glm::vec3 back = camera->ScreenToWorld(screen);
        EXPECT_NEAR(back.x, 1, 1e-5);
        EXPECT_NEAR(back.y, 1, 1e-5);
    }
}

TEST_F(RendererTest, TheCameraDrawsOnlyTheLayersOfItsMask) {
    auto square = SpriteOf(Pixels({1, 1}, {White}), 1);
    auto &a = Place(square, {-2, 0, 0}), &b = Place(square, {2, 0, 0});
    a.GetObject().SetLayer(0);
    b.GetObject().SetLayer(5);
    struct Case {
        uint32_t mask;
        bool left, right;
    };
    for (const Case& c :
         {Case{~0u, true, true}, Case{1u << 5, false, true}, Case{1u, true, false}, Case{0, false, false}}) {
        camera->SetCullingMask(c.mask);
        Draw();
        EXPECT_EQ(At(16, 32) == Rgb(White), c.left) << c.mask;
        EXPECT_EQ(At(48, 32) == Rgb(White), c.right) << c.mask;
    }
}

TEST_F(RendererTest, ACameraWithATargetDrawsIntoATextureThatSpritesShow) {
    // A second camera far away sees a red-over-green square on layer 3 and draws it into a
    // 16x16 texture; the main camera shows that texture as a sprite and never sees layer 3.
    auto target = Texture::RenderTarget({16, 16}, "display");
    auto& display = World::Get().CreateObject("Display Camera").AddComponent<Camera>();
    display.GetObject().SetPosition({100, 0, -10});
    display.SetOrthographicSize(1);
    display.SetTargetTexture(target);
    display.SetCullingMask(1u << 3);
    display.SetBackgroundColor(Color::Hex(Blue));
    auto& scene = Place(SpriteOf(Pixels({1, 2}, {Red, Green}), 1), {100, 0, 0});
    scene.GetObject().SetLayer(3);
    camera->SetCullingMask(~(1u << 3));
    camera->GetObject().SetTag("MainCamera");
    Place(SpriteOf(target, 4), {0, 0, 0});  // 4 units, 32 screen pixels.
    Draw();
    EXPECT_EQ(At(32, 40), Rgb(Red)) << "the top of the scene stays on top";
    EXPECT_EQ(At(32, 24), Rgb(Green));
    EXPECT_EQ(At(20, 32), Rgb(Blue)) << "the target camera's background";
    EXPECT_EQ(At(8, 32), Pixel(0, 0, 0, 255)) << "outside the shown texture";
}

TEST_F(RendererTest, ManySpritesOfSeveralSheetsDrawInOneCall) {
    auto a = SpriteOf(Pixels({2, 2}, {Red, Red, Red, Red}), 16);
    auto b = SpriteOf(Pixels({3, 3}, std::vector<uint32_t>(9, Blue)), 16);
    for (int i = 0; i < 1000; ++i) {
        const int column = i % 40, row = i / 40;
        Place(i % 3 ? a : b, {float(column) * 0.2f - 4, float(row) * 0.3f - 4, 0});
    }
    int flats = Renderer::Get().AddDrawHook([](Renderer& r) {
        r.DrawRect({{0, 0}, {0.5f, 0.5f}}, Color::Hex(Green), Space::World, 0, 3);
    });
    Draw();
    EXPECT_EQ(Renderer::Get().LastFrameStats().drawCalls, 1);
    EXPECT_EQ(Renderer::Get().LastFrameStats().quads, 1001);
    Renderer::Get().RemoveDrawHook(flats);
}

TEST_F(RendererTest, ScreenSpaceDrawsOverTheWorldAndTheCursorOverAll) {
    Place(SpriteOf(Pixels({1, 1}, {White}), 0.1f), {0, 0, 0});
    int panel = Renderer::Get().AddDrawHook([](Renderer& r) {
        r.DrawRect({{0, 0}, {32, 64}}, Color::Hex(Red), Space::Screen);
    });
    App::Get().Step(false);  // Pointer motion the window system reports first.
    // A 4x4 cursor with its hot spot at its centre.
    Cursor::SetImage(Pixels({4, 4}, std::vector<uint32_t>(16, Green)), {2, 2});
    Cursor::SetPosition({10, 50});
    Cursor::SetVisible(true);
    Draw();
    EXPECT_EQ(At(40, 32), Rgb(White));
    EXPECT_EQ(At(20, 32), Rgb(Red));
    EXPECT_EQ(At(8, 48), Rgb(Green));
    EXPECT_EQ(At(11, 51), Rgb(Green));
    EXPECT_EQ(At(12, 52), Rgb(Red));
    Cursor::SetVisible(false);
    Draw();
    EXPECT_EQ(At(8, 48), Rgb(Red));
    Renderer::Get().RemoveDrawHook(panel);
    Cursor::SetImage(nullptr, {0, 0});
}

/// Submits one screen rectangle from its per-frame step, outside any drawn frame.
class LogicFrameDrawer : public Component {
public:
    bool draw = true;

protected:
    void LateUpdate() override {
        if (draw) Renderer::Get().DrawRect({{0, 0}, {8, 8}}, Color::Hex(Green), Space::Screen);
    }
};

TEST_F(RendererTest, QuadsOfALogicFrameLastUntilTheNextLogicFrame) {
    auto& drawer = World::Get().CreateObject("Drawer").AddComponent<LogicFrameDrawer>();
    struct Case {
        int logicFrames;
        bool draw;
        int quads;
    };
    // Two logic frames before one drawing show only the second's quad; a drawing with no logic
    // frame since shows the last one again; a logic frame that submits nothing clears it.
    for (const Case& c : {Case{2, true, 1}, Case{0, true, 1}, Case{1, false, 0}}) {
        drawer.draw = c.draw;
        for (int i = 0; i < c.logicFrames; ++i) World::Get().Frame();
        Renderer::Get().DrawFrame();
        EXPECT_EQ(Renderer::Get().LastFrameStats().quads, c.quads) << c.logicFrames << " " << c.draw;
    }
}

TEST_F(RendererTest, VignetteDarkensTheEdgesOnly) {
    Place(SpriteOf(Pixels({1, 1}, {White}), 0.1f), {0, 0, 0});
    auto& vignette = camera->GetObject().AddComponent<Vignette>();
    vignette.SetSmoothness(0.5f);
    for (float intensity : {0.0f, 0.5f, 1.0f}) {
        vignette.SetIntensity(intensity);
        Draw();
        EXPECT_EQ(At(32, 32), Rgb(White)) << intensity;
        int expected = int(std::lround(255 * (1 - intensity)));
        EXPECT_NEAR(At(0, 0).r, expected, 8) << intensity;
        EXPECT_NEAR(At(63, 63).g, expected, 8) << intensity;
    }
}

TEST_F(RendererTest, ScreenshotHoldsTheDrawnFrame) {
    auto quad = SpriteOf(Pixels({2, 2}, {Red, Green, Blue, White}), 1);
    Place(quad, {1, 0.5f, 0});
    Draw();
    std::string path = ::testing::TempDir() + "shot-" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(Renderer::Get().SaveScreenshot(path));
    auto shot = Texture::Load(path);
    ASSERT_TRUE(shot) << shot.error;
    EXPECT_EQ(shot->Size(), ScreenSize);
    EXPECT_EQ(shot->Pixels(), pixels);
    EXPECT_FALSE(Renderer::Get().SaveScreenshot("/nonexistent/dir/shot.png"));
}

TEST_F(RendererTest, ShadersThatDoNotLinkGiveNoProgram) {
    // Each fragment shader compiles; the second reads a value the vertex shader never writes.
    const char* reads = R"(#version 300 es
precision highp float;
in vec2 vUv;
out vec4 outColor;
void main() { outColor = vec4(vUv, 0.0, 1.0); })";
    const char* unmatched = R"(#version 300 es
precision highp float;
in vec3 vNormal;
out vec4 outColor;
void main() { outColor = vec4(vNormal, 1.0); })";
    GLuint linked = Gpu::CompileProgram(Gpu::FullscreenVertex, reads, "reads");
    EXPECT_NE(linked, 0u);
    glDeleteProgram(linked);
    EXPECT_EQ(Gpu::CompileProgram(Gpu::FullscreenVertex, unmatched, "unmatched"), 0u);
}

}  // namespace
