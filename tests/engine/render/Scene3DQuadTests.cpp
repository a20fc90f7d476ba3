// Flat quads in the 3D scene: world panels in world units, particles facing the camera.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

// Each test starts in a new scene with one camera at z = -10, looking along +z until a test turns
// it. The world is shut down first as well as afterwards, so objects left by an earlier test
// cannot add quads.
struct Scene3DQuadTest : ::testing::Test {
    PerspectiveCamera* camera = nullptr;
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        auto& eye = World::Get().CreateObject("eye");
        eye.SetPosition({0, 0, -10});
        camera = &eye.AddComponent<PerspectiveCamera>();
    }
    void TearDown() override { World::Shutdown(); }

    // Builds a root of the given size with one image stretched over it, so the panel's only
    // picture has the corners of the whole panel.
    static Canvas& Panel(RenderMode mode, glm::vec3 at, glm::vec2 size) {
        auto& root = World::Get().CreateObject("panel");
        root.SetPosition(at);
        root.AddComponent<RectTransform>().SetSizeDelta(size);
        auto& canvas = root.AddComponent<Canvas>();
        canvas.SetRenderMode(mode);
        auto& picture = World::Get().CreateObject("picture", &root);
        picture.AddComponent<RectTransform>().Stretch();
        picture.AddComponent<Image>();
        canvas.SetEnabled(false);  // the mode is read when the canvas is enabled
        canvas.SetEnabled(true);
        return canvas;
    }
};

TEST_F(Scene3DQuadTest, PanelsInTheSceneLieInWorldUnitsAndScreenPanelsStayOut) {
    Panel(RenderMode::ScreenSpace, {0, 0, 0}, {100, 100});
    Canvas& panel = Panel(RenderMode::WorldSpace3D, {1, 2, 3}, {2, 1});
    panel.GetObject().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto quads = Scene3D::GatherQuads(*camera);
    ASSERT_EQ(quads.size(), 1u) << "only the panel in the scene gives a quad";
    // Turned a quarter about y: its width runs along -z, centred on the object.
    EXPECT_NEAR(quads[0].corners[0].x, 1, 1e-4f);
    // Corner 0 starts at (-1, -0.5) from the object's centre. The quarter turn takes x to -z, so
    // it lands at (1, 2 - 0.5, 3 + 1) = (1, 1.5, 4), and the opposite corner 2 at (1, 2.5, 2).
    EXPECT_NEAR(quads[0].corners[0].y, 1.5f, 1e-4f);
    EXPECT_NEAR(quads[0].corners[0].z, 4, 1e-4f);
    EXPECT_NEAR(quads[0].corners[2].y, 2.5f, 1e-4f);
    EXPECT_NEAR(quads[0].corners[2].z, 2, 1e-4f);
    EXPECT_EQ(panel.ScreenToCanvas({640, 360}), glm::vec2(-1e9f)) << "never pressed";
}

TEST_F(Scene3DQuadTest, ParticlesInTheSceneFaceTheCameraAndFarOnesComeFirst) {
    // With the camera turned, a quad that merely lay in the xy plane would fail the check below:
    // its normal would give cos 30° ≈ 0.87 against the view, not 1.
    camera->GetObject().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    auto& near = World::Get().CreateObject("near");
    near.SetPosition({0, 0, -5});
    auto& far = World::Get().CreateObject("far");
    far.SetPosition({0, 0, 5});
    for (Object* at : {&near, &far}) {
        auto& system = at->AddComponent<ParticleSystem>();
        system.SetEnabled(false);
        system.SetInScene3D(true);
        system.SetEnabled(true);
        system.SetStartSpeed({0, 0});
        system.Emit(1);
    }
    auto quads = Scene3D::GatherQuads(*camera);
    ASSERT_EQ(quads.size(), 2u);
    glm::vec3 forward = camera->GetObject().Forward();
    for (auto& quad : quads) {
        // The two edges leaving corner 0 span the quad, and their cross product is its normal. Its
        // sign depends on the winding, hence the absolute value.
        glm::vec3 normal =
            glm::normalize(glm::cross(quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0]));
        EXPECT_NEAR(std::abs(glm::dot(normal, forward)), 1, 1e-4f) << "square to the view";
    }
    EXPECT_GT(quads[0].corners[0].z, 3) << "the far particle is drawn first";
}
