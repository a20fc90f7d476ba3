/*
 * Checks 3D drawing from the shape of a mesh to the pixels on screen, then the overlay's typing
 * and the haptic pulses. Two helpers fill shapes and materials by hand; the shape and material
 * tests use them without a window. The drawing tests put meshes before a perspective camera, draw
 * a frame, and read single pixels back or pick through them. One of them sends a canvas through a
 * camera's render target onto a mesh and follows the pointer back the same way.
 */
#include <SDL.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/host/Haptics.h"
#include "engine/host/PlatformEvents.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// Only the light test passes a radius of its own, 1.4 for a box of side 3: just under the half
// side of 1.5, so the box is almost a ball.
MeshShape Shape(MeshShapeKind kind, glm::vec3 size, float radius = 0.2f) {
    MeshShape shape;
    shape._kind = kind;
    shape._size = size;
    shape._radius = radius;
    shape._segments = 4;
    return shape;
}

// At the default emission of 1 the colour shows without any light in the scene; the light test
// passes 0, so that its mesh depends on the light.
std::shared_ptr<Material> Flat(Color color, float emission = 1) {
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    material->SetEmission(emission);
    return material;
}

}  // namespace

TEST(MeshShapes, EveryShapeFillsItsSizeAndAFrontRayHitsItsFrontSlot) {
    struct Case {
        MeshShapeKind kind;
        glm::vec3 size;
        int slots, frontSlot;
    };
    for (Case c :
         {Case{MeshShapeKind::RoundedBox, {4, 2, 1}, 3, 1}, Case{MeshShapeKind::Cylinder, {2, 2, 0.5f}, 2, 1},
          Case{MeshShapeKind::Cross, {3, 3, 0.6f}, 3, 1}, Case{MeshShapeKind::Quad, {2, 1, 0}, 1, 0},
          Case{MeshShapeKind::Label, {3, 2, 0.2f}, 3, 2}}) {
        auto mesh = Shape(c.kind, c.size).Build();
        Bounds bounds = mesh->LocalBounds();
        EXPECT_LT(glm::length(bounds.Size() - c.size), 1e-3f) << int(c.kind);
        EXPECT_EQ(int(mesh->subMeshes.size()), c.slots) << int(c.kind);
        // Straight at the middle of the front (-z), from the camera's side.
        auto hit = mesh->Raycast({{0, 0, -5}, {0, 0, 1}});
        ASSERT_TRUE(hit) << int(c.kind);
        EXPECT_EQ(hit->subMesh, c.frontSlot) << int(c.kind);
        // Shapes are centred on the origin, so the front lies at half the depth: -0.5 for the box
        // of depth 1, and 0 for the flat quad.
        EXPECT_NEAR(hit->point.z, -c.size.z / 2, 1e-3f) << int(c.kind);
        if (c.kind != MeshShapeKind::Cylinder) EXPECT_LT(glm::length(hit->uv - glm::vec2(0.5f)), 1e-3f);
        EXPECT_FALSE(mesh->Raycast({{c.size.x * 2, 0, -5}, {0, 0, 1}})) << int(c.kind);
    }
}

TEST(Materials, ARendererCopiesItsSharedMaterialsOnceAndTheOriginalStays) {
    World::Shutdown();
    World::Get().LoadSceneNow("Test");
    auto shared = Flat(Color::White(), 0);
    auto& renderer = World::Get().CreateObject("Box").AddComponent<MeshRenderer>();
    renderer.SetMaterials({shared, shared});
    // The first call makes the renderer's own copies; later calls must return the same ones, or
    // changes made through them would be lost.
    auto& mine = renderer.Materials();
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_NE(mine[0], shared);
    EXPECT_EQ(renderer.Materials()[0], mine[0]);
    mine[0]->SetColor(Color::Black());
    mine[1]->SetTexture("_Albedo", Texture::FromPixels({1, 2, 3, 255}, {1, 1}));
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(shared->BaseTexture(), nullptr);
    EXPECT_NE(mine[1]->BaseTexture(), nullptr);
    // The face texture counts only while its keyword is on.
    auto face = Flat(Color::White());
    face->SetTexture("_BaseColorMap", Texture::FromPixels({1, 2, 3, 255}, {1, 1}));
    EXPECT_EQ(face->BaseTexture(), nullptr);
    face->EnableKeyword("BaseColorMap");
    EXPECT_NE(face->BaseTexture(), nullptr);
    World::Shutdown();
}

struct Scene3DTest : Testing::RenderFixture {
    PerspectiveCamera* eye = nullptr;
    // The base sets up the camera this code changes, so it runs first. The perspective camera
    // joins the same object, and at z = -10 it faces the -z fronts of the meshes.
    void SetUp() override {
        RenderFixture::SetUp();
        camera->SetCullingMask(0);  // The screen shows the 3D scene only.
        camera->GetObject().SetPosition({0, 0, -10});
        eye = &camera->GetObject().AddComponent<PerspectiveCamera>();
    }
    MeshRenderer& Mesh(MeshShape shape, std::shared_ptr<Material> material, glm::vec3 at = glm::vec3(0)) {
        auto& object = World::Get().CreateObject("Mesh");
        object.SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetShape(shape);
        renderer.SetMaterial(std::move(material));
        return renderer;
    }
};

TEST_F(Scene3DTest, AMeshInFrontOfTheCameraCoversTheMiddleOverTheBackdrop) {
    Mesh(Shape(MeshShapeKind::Quad, {2, 2, 0}), Flat(Color::Hex(0xff0000ff)));
    Draw();
    Testing::Pixel middle = At(32, 32);
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(middle.g, 16);
    // The backdrop's gradient: lighter at the top than at the bottom.
    EXPECT_GT(int(At(2, 62).r) + At(2, 62).b, int(At(2, 1).r) + At(2, 1).b);
    // A pick through the middle finds it; one through a corner does not.
    EXPECT_TRUE(Scene3D::Pick({32, 32}));
    EXPECT_FALSE(Scene3D::Pick({1, 1}));
}

TEST_F(Scene3DTest, LightFallsOnTheSideFacingIt) {
    auto& light = World::Get().CreateObject("Light").AddComponent<DirectionalLight>();
    (void)light;
    auto lit = Flat(Color::White(), 0);
    Mesh(Shape(MeshShapeKind::RoundedBox, {3, 3, 3}, 1.4f), lit);
    Draw();
    // The default light comes from the upper left: the upper left of the ball-like box is brighter.
    Testing::Pixel upperLeft = At(26, 38), lowerRight = At(38, 26);
    // Both pixels lie six across and six up or down from the middle, so distance from the centre
    // cannot explain a difference; the light's direction has to.
    EXPECT_GT(int(upperLeft.r), int(lowerRight.r) + 20);
}

TEST_F(Scene3DTest, ACanvasOnACameraTargetShowsOnTheSurfaceAndTakesThePointerThere) {
    auto& gameCamera = World::Get().CreateObject("Game Camera").AddComponent<Camera>();
    gameCamera.SetTargetTexture(Texture::RenderTarget({32, 32}, "screen"));
    gameCamera.SetCullingMask(0);
    auto screen = Flat(Color::White());
    screen->SetTexture("_MainTex", gameCamera.TargetTexture());
    Mesh(Shape(MeshShapeKind::Quad, {4, 4, 0}), screen);

    auto& root = World::Get().CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::CameraTarget);
    // With a constant pixel size the canvas should measure as many units as the target has pixels,
    // 32 each way, which puts its middle at 16.
    canvas.SetScaleMode(ScaleMode::ConstantPixelSize);
    auto& panel = World::Get().CreateObject("Panel", &root);
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0.5f, 1});  // The left half of the screen is green.
    rect.SetOffsets({0, 0}, {0, 0});
    panel.AddComponent<Image>().SetColor(Color::Hex(0x00ff00ff));
    Draw();

    EXPECT_GT(At(27, 32).g, 200);
    EXPECT_LT(At(37, 32).g, 100);
    EXPECT_LT(At(27, 32).r, 60);
    // The screen's middle is the canvas's middle; off the surface nothing is under the pointer.
    glm::vec2 middle = canvas.ScreenToCanvas({32, 32});
    EXPECT_NEAR(middle.x, 16, 1.5f);
    EXPECT_NEAR(middle.y, 16, 1.5f);
    // A miss gives a point far to the negative side instead of a flag, so a raycast with it finds
    // no widget.
    EXPECT_LT(canvas.ScreenToCanvas({1, 1}).x, -1e8f);
    EXPECT_EQ(canvas.Raycast(canvas.ScreenToCanvas({27, 32})), &panel);
}

TEST(OverlayTests, AFieldTakesTheTypingAndTheLatestRunIsWhatShows) {
    World::Shutdown();
    World::Get().LoadSceneNow("Test");
    auto& owner = World::Get().CreateObject("Tool");
    std::string text = "fp";
    bool shown = true;
    // The pass captures local variables by reference, so it has to be removed before they go out
    // of scope.
    int pass = Overlay::AddPass(&owner, [&] {
        if (!shown) return;
        Overlay::Box({{0, 0}, {100, 30}});
        Overlay::Label({{0, 0}, {100, 20}}, "Console");
        Overlay::TextField({{0, 0}, {100, 20}}, text);
    });
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "sx");
    Platform::DispatchEvent(typed);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    Platform::DispatchEvent(back);
    // Events wait until a pass draws a field that can take them: "fp" gains "sx" and loses one
    // character, leaving "fps".
    Overlay::RunPasses();
    // Typing lands first, then the backspace takes its last character.
    EXPECT_EQ(text, "fps");
    EXPECT_EQ(Overlay::ShownTexts(), (std::vector<std::string>{"Console", "fps"}));
    shown = false;
    // With no field drawn in the next run, this typing has to be dropped; if it were kept, the run
    // after shown turns true would add it.
    Platform::DispatchEvent(typed);
    Overlay::RunPasses();
    EXPECT_EQ(text, "fps");  // A hidden field takes nothing, not even later.
    EXPECT_TRUE(Overlay::ShownTexts().empty());
    shown = true;
    Overlay::RunPasses();
    EXPECT_EQ(text, "fps");
    Overlay::RemovePass(pass);
    World::Shutdown();
}

TEST(HapticsTests, APulseReachesItsListenersOnly) {
    std::vector<HapticPulse> felt;
    int id = Haptics::Pulsed().Add([&](HapticPulse p) { felt.push_back(p); });
    Haptics::Pulse(HapticPulse::Medium);
    Haptics::Pulse(HapticPulse::Success);
    // Heavy comes after the removal, so it must be missing from the list.
    Haptics::Pulsed().Remove(id);
    Haptics::Pulse(HapticPulse::Heavy);
    EXPECT_EQ(felt, (std::vector<HapticPulse>{HapticPulse::Medium, HapticPulse::Success}));
}
