#pragma once
// Engine-internal: the GL objects behind textures and the renderer.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Gpu {

/// Rises each time a drawing context is made; GL names from an older context are void.
uint32_t Generation();
/// Called by the window when a context becomes current or goes away.
void ContextCreated();
void ContextLost();
bool HasContext();

/// Marks a stretch of GL calls: the driver keeps some blocks it allocates there until exit
/// without a trace, and leak checks are for our own code.
struct DriverWork {
    DriverWork();
    ~DriverWork();
    DriverWork(const DriverWork&) = delete;
    DriverWork& operator=(const DriverWork&) = delete;
};

/// One GL texture; deleted with the object while its context lives.
struct Image {
    GLuint id = 0;
    glm::ivec2 size{0};
    uint32_t generation = 0;
    Image(glm::ivec2 size, bool smooth);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    void Write(glm::ivec2 at, glm::ivec2 size, const uint8_t* rgba);
    void SetSmooth(bool smooth);
    /// A framebuffer that draws into this image, made on first use.
    GLuint Framebuffer();

private:
    GLuint _framebuffer = 0;
};

/// Space on a shared atlas page, with a pixel border copied from the image's edges.
struct AtlasSlot {
    std::shared_ptr<Image> page;
    glm::ivec2 offset{0};  ///< Top-left pixel of the image on the page.
};

/// Pages of shared texture space, packed in shelves.
class Atlas {
public:
    static Atlas& Get();
    static constexpr int PageSize = 2048;
    /// Images larger than this on a side get a texture of their own.
    static constexpr int MaxSharedSide = 512;
    /// Places and writes an image; false when it does not fit a page.
    bool Place(glm::ivec2 size, const uint8_t* rgba, AtlasSlot& slot);
    /// A white block on the first page, for flat colours.
    const AtlasSlot& White();
    void Reset();
    size_t PageCount() const { return _pages.size(); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::shared_ptr<Image> image;
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    bool PlaceOn(Page& page, glm::ivec2 size, glm::ivec2& at);
    std::vector<Page> _pages;
    AtlasSlot _white;
    uint32_t _generation = 0;
};

GLuint CompileProgram(const char* vertexSource, const char* fragmentSource, const char* name);

/// A vertex shader for passes over the whole target: one triangle from three vertices and no
/// buffers (draw with an empty vertex array), with `vUv` running 0..1 across the target.
inline constexpr const char* FullscreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

}  // namespace Engine::Gpu
