/*
 * Owns GL textures, packs images onto shared pages and builds shader programs. A generation
 * counter ties the parts together: it rises when a context is made and again when one is lost, an
 * image keeps the value it was born with, and the atlas compares its own before placing anything.
 * GL names from an earlier context are thus dropped without being deleted. A context must be
 * current before an image is made, since the constructor calls GL at once.
 */
#include "engine/render/Gpu.h"

#include "engine/host/Log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define MORVANTHEL_LSAN 1
#endif
#endif

namespace Engine::Gpu {
namespace {
uint32_t generation = 0;
bool hasContext = false;
/// Transparent pixels kept between packed images, filled by copying each image's edge.
constexpr int Border = 1;
constexpr int WhiteSide = 4;
}  // namespace

#ifdef MORVANTHEL_LSAN
// The leak checker counts these calls per thread, so scopes may nest but must end on the thread
// where they began.
DriverWork::DriverWork() { __lsan_disable(); }
DriverWork::~DriverWork() { __lsan_enable(); }
// The GL driver's threads use dynamic thread-local storage that the leak checker misreads at
// exit (and then stops with a fatal error); it is the driver's, so it is not tracked.
// The sanitizer runtime looks this name up, so it cannot be another.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
#else
DriverWork::DriverWork() = default;
DriverWork::~DriverWork() = default;
#endif

uint32_t Generation() { return generation; }
void ContextCreated() {
    ++generation;
    hasContext = true;
}
void ContextLost() {
    // Raised before the atlas is reset, so pages released there see a different generation and
    // make no GL calls on a context that is gone. Starting from 0, a context made, lost and made
    // again gives 1, 2, 3.
    ++generation;
    hasContext = false;
    Atlas::Get().Reset();
}
bool HasContext() { return hasContext; }

Image::Image(glm::ivec2 size_, bool smooth) : size(size_), generation(Gpu::generation) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter expects mipmaps, and with only level 0 present the texture
    // would be incomplete without this call.
    SetSmooth(smooth);
}

Image::~Image() {
    // The same number may name another object in a newer context, so deleting it here could
    // destroy that one.
    if (generation != Gpu::generation || !hasContext) return;
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (id) glDeleteTextures(1, &id);
}

GLuint Image::Framebuffer() {
    if (_framebuffer) return _framebuffer;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("A render target cannot be drawn into");
    // The first call leaves framebuffer 0 bound and later calls leave the binding alone, so a
    // caller has to bind the returned name itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return _framebuffer;
}

void Image::Write(glm::ivec2 at, glm::ivec2 region, const uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, region.x, region.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Image::SetSmooth(bool smooth) {
    glBindTexture(GL_TEXTURE_2D, id);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

Atlas& Atlas::Get() {
    static Atlas atlas;
    return atlas;
}

void Atlas::Reset() {
    _pages.clear();
    _white = {};
}

// The first shelf with enough height and width left wins; otherwise a new shelf as tall as the
// block opens at nextY. On an empty page a 34 by 34 block opens a shelf at y 0, a 22 by 22 one
// then goes to (34, 0), and a 42 by 42 one opens the next shelf at y 34.
bool Atlas::PlaceOn(Page& page, glm::ivec2 size, glm::ivec2& at) {
    for (auto& shelf : page.shelves)
        if (size.y <= shelf.height && shelf.x + size.x <= PageSize) {
            at = {shelf.x, shelf.y};
            shelf.x += size.x;
            return true;
        }
    if (page.nextY + size.y > PageSize || size.x > PageSize) return false;
    page.shelves.push_back({page.nextY, size.y, size.x});
    at = {0, page.nextY};
    page.nextY += size.y;
    return true;
}

bool Atlas::Place(glm::ivec2 size, const uint8_t* rgba, AtlasSlot& slot) {
    // Pages from an earlier context hold void names, so they have to go before the search for
    // space.
    if (_generation != Gpu::generation) {
        Reset();
        _generation = Gpu::generation;
    }
    glm::ivec2 padded = size + 2 * Border;
    if (padded.x > PageSize || padded.y > PageSize) return false;
    glm::ivec2 at{0};
    Page* target = nullptr;
    for (auto& page : _pages)
        if (PlaceOn(page, padded, at)) {
            target = &page;
            break;
        }
    if (!target) {
        _pages.push_back({std::make_shared<Image>(glm::ivec2(PageSize), false), {}, 0});
        target = &_pages.back();
        if (!PlaceOn(*target, padded, at)) return false;
    }
    // The image with its edge pixels repeated once around it, so that sampling at a sprite's
    // edge never picks up a neighbour.
    std::vector<uint8_t> block(size_t(padded.x) * padded.y * 4);
    for (int y = 0; y < padded.y; ++y)
        for (int x = 0; x < padded.x; ++x) {
            // Clamping repeats the edge: for an image 2 wide, x runs from 0 to 3 and reads source
            // columns 0, 0, 1, 1.
            int sx = std::clamp(x - Border, 0, size.x - 1), sy = std::clamp(y - Border, 0, size.y - 1);
            std::memcpy(&block[(size_t(y) * padded.x + x) * 4], rgba + (size_t(sy) * size.x + sx) * 4, 4);
        }
    target->image->Write(at, padded, block.data());
    slot.page = target->image;
    slot.offset = at + Border;
    return true;
}

const AtlasSlot& Atlas::White() {
    if (!_white.page || _white.page->generation != Gpu::generation) {
        std::vector<uint8_t> white(size_t(WhiteSide) * WhiteSide * 4, 255);
        // Place may reset the atlas and so clear _white on the way, which works because it fills
        // the slot last.
        Place(glm::ivec2(WhiteSide), white.data(), _white);
    }
    return _white;
}

GLuint CompileProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
    auto compile = [&](GLenum kind, const char* source) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char text[1024] = {};
            glGetShaderInfoLog(shader, sizeof text, nullptr, text);
            Log::Error(fmt::format("Shader {} does not compile: {}", name, text));
        }
        return shader;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource), fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Shaders still attached are only marked for deletion and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error(fmt::format("Shader {} does not link: {}", name, text));
        // No program, so that the caller sees the failure instead of drawing nothing.
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace Engine::Gpu
