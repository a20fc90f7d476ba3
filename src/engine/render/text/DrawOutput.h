#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace Engine {

/// Where text and interface drawing goes. By default it reaches the renderer once
/// `ConnectDrawOutput` has run; a test may put its own functions in to look at the quads.
struct DrawOutput {
    std::function<void(const DrawQuad&, Space)> submit;
    /// Sends new pixels (RGBA8, rows from the top) to a texture.
    std::function<void(Texture&, const uint8_t*, glm::ivec2)> upload;
    std::function<glm::ivec2()> screenSize;

    static DrawOutput& Get();
    glm::ivec2 ScreenSize() const { return screenSize ? screenSize() : glm::ivec2(1280, 720); }
};

/// Points the draw output at the renderer and the window (called once the window is open).
void ConnectDrawOutput();

}  // namespace Engine
