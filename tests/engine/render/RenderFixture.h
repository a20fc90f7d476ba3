/*
 * Gives render tests a 64 by 64 window, a scene with a black-backed camera, and helpers that turn
 * colour lists into textures and place them as sprites. A test places its sprites, calls Draw to
 * run one frame and copy the result into a buffer, then compares single pixels from that buffer
 * with expected colours. Reading a pixel is therefore valid only after a Draw, and shows the state
 * at that moment.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine::Testing {

using Pixel = glm::u8vec4;

/// A small offscreen window with a scene, a camera and helpers to read the drawn pixels back.
struct RenderFixture : ::testing::Test {
    static constexpr glm::ivec2 ScreenSize{64, 64};

    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        ASSERT_TRUE(App::Get().Open({"test", ScreenSize, false, false}));
        // At computes its offsets from ScreenSize, so the real surface must match it exactly.
        ASSERT_EQ(Renderer::Get().ScreenSize(), ScreenSize);
        camera = &World::Get().CreateObject("Camera").AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        // The world goes first, so its components are torn down while the window is still open.
        World::Shutdown();
        App::Get().Close();
    }

    /// A texture of solid colours, one per pixel, rows from the top.
    static std::shared_ptr<Texture> Pixels(glm::ivec2 size, const std::vector<uint32_t>& rgba) {
        // Colours are written 0xRRGGBBAA and split from the high byte down, so 0x00ff00ff becomes
        // 00 ff 00 ff.
        std::vector<uint8_t> bytes;
        for (uint32_t c : rgba)
            for (int shift : {24, 16, 8, 0}) bytes.push_back(uint8_t(c >> shift));
        return Texture::FromPixels(std::move(bytes), size, "test", true);
    }
    static std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                            glm::vec2 pivot = glm::vec2(0.5f)) {
        return Sprite::Whole(std::move(texture), pivot, pixelsPerUnit);
    }
    SpriteRenderer& Place(std::shared_ptr<Sprite> sprite, glm::vec3 at, Color color = Color::White()) {
        auto& object = World::Get().CreateObject("Sprite");
        object.SetPosition(at);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.SetColor(color);
        return renderer;
    }
    /// Draws one frame and keeps its pixels.
    void Draw() {
        App::Get().Step(true);
        pixels = Renderer::Get().ReadPixels();
    }
    /// The pixel at screen coordinates (origin bottom-left).
    Pixel At(int x, int y) const {
        // The buffer starts with the top row, so y is flipped: (0, 0) is in row 63, at byte 16128.
        // Both coordinates must be within 0 to 63.
        size_t i = (size_t(ScreenSize.y - 1 - y) * ScreenSize.x + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Ignores the alpha byte and expects 255, as a drawn frame is opaque.
    static Pixel Rgb(uint32_t rgba) {
        return {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), 255};
    }

    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
};

}  // namespace Engine::Testing

namespace glm {
// GoogleTest finds this through the pixel type's own namespace; the casts print channels as
// numbers instead of characters.
inline void PrintTo(const u8vec4& p, std::ostream* os) {
    *os << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
}  // namespace glm
