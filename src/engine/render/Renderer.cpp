/*
 * Collects quads from drawables, hooks and direct calls, sorts them and draws them in batches
 * through GL. Every draw method ends in Emit, which files the quad in the lists of the frame being
 * gathered or, outside gathering, in the retained lists. DrawFrame runs the path: targets first
 * through DrawTarget, then Gather fills the lists for the window and Render draws them. Both use
 * the same lists and view state, so a target must be drawn before the next gathering clears them.
 * What Gather leaves behind stays until the next frame, which lets ReadPixels draw it again.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/host/Cursor.h"
#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/Vignette.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Quads reserved per list at the start, and the smallest size of the index buffer, which doubles
// from here.
constexpr size_t InitialQuadCapacity = 4096;
/// More tiles than this from one sprite are cut: a guard against a runaway tiled size.
constexpr int MaxTilesPerSprite = 16384;
/// Extra world margin (in view sizes) kept around the view when culling.
constexpr float CullMargin = 0.05f;
/// Half the height in world units seen when no camera is enabled.
constexpr float DefaultHalfHeight = 5;

// Locations 0, 1 and 2 must match the attribute pointers that Start sets up for Vertex.
const char* SpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out highp vec2 vUv;
out mediump vec4 vColor;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

const char* SpriteFragment = R"(#version 300 es
precision highp float;
in highp vec2 vUv;
in mediump vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; })";

// Strength rises from nothing at (1 - smoothness) of the way to a corner up to the intensity at
// the corner itself.
const char* VignetteFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform vec4 uColor;
uniform vec2 uCenter;
uniform float uIntensity;
uniform float uSmoothness;
uniform vec2 uAspect;
out vec4 outColor;
void main() {
    vec2 d = (vUv - uCenter) * 2.0 * uAspect;
    float r = length(d) / length(uAspect * 2.0 * max(uCenter, 1.0 - uCenter));
    float s = clamp(uSmoothness, 0.001, 1.0);
    outColor = vec4(uColor.rgb, uColor.a * clamp(uIntensity, 0.0, 1.0) * smoothstep(1.0 - s, 1.0, r));
})";

// Uploaded to the vertex buffer as it is, so a change of layout needs matching attribute pointers
// in Start.
struct Vertex {
    float x, y, u, v;
    uint32_t color;
};

// A quad ready for drawing: its texture is already resolved to a GL name and page coordinates, so
// no Texture pointer is kept. The vertices keep DrawQuad's corner order, which the index pattern
// in RenderLists relies on.
struct Quad {
    Vertex vertices[4];
    GLuint image;
};

/// Overlay holds the cursor: it draws after everything, in screen space.
enum List { WorldList, ScreenList, OverlayList, ListCount };

// Takes z as 0 and w as 1 without a perspective divide, so it suits affine transforms.
glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

// Packs the sorting rules into one integer where a smaller key draws first: layer from bit 48,
// order in bits 32 to 47, depth below. Order is shifted by 32768 so that negative orders sort
// below zero: layer 1, order 0 without depth gives 0x0001800000000000. Values out of range are
// clamped, so layers 255 and 300 tie.
uint64_t SortKey(int layer, int order, float depth, bool byDepth) {
    uint64_t l = uint64_t(std::clamp(layer, 0, 255));
    uint64_t o = uint64_t(std::clamp(order, -32768, 32767) + 32768);
    uint32_t d = 0;
    if (byDepth) {
        // The float's bits as an unsigned number that rises with it, then reversed so that higher
        // depths come first.
        uint32_t bits;
        std::memcpy(&bits, &depth, 4);
        // Negative floats have all bits inverted, since a larger magnitude must rank lower;
        // positive ones get the top bit set to rank above them. Depth 1 becomes 0xBF800000 and -1
        // becomes 0x407FFFFF; after the reversal below, 1 has the smaller value and draws first.
        uint32_t rising = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
        d = ~rising;
    }
    return l << 48 | o << 32 | d;
}

/// An untextured quad over a rectangle, its depth the rectangle's bottom edge.
DrawQuad RectQuad(Rect rect, Color color, int layer, int order) {
    DrawQuad quad;
    quad.corners[0] = rect.min;
    quad.corners[1] = {rect.Max().x, rect.min.y};
    quad.corners[2] = rect.Max();
    quad.corners[3] = {rect.min.x, rect.Max().y};
    quad.color = color;
    quad.sortingLayer = layer;
    quad.order = order;
    quad.depth = rect.min.y;
    return quad;
}

}  // namespace

// Exists from Start to Stop; a null pointer tells the public methods that there is nothing to draw
// with.
struct Renderer::State {
    GLuint spriteProgram = 0, vignetteProgram = 0;
    GLint spriteMatrix = -1, spriteTexture = -1;
    GLint vignetteColor = -1, vignetteCenter = -1, vignetteIntensity = -1, vignetteSmoothness = -1,
          vignetteAspect = -1;
    GLuint vao = 0, emptyVao = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t indexCapacity = 0;  ///< Quads the index buffer covers.
    // Quads stay in the order they were submitted. Items pair a sort key with an index into them,
    // so sorting moves the small items and not the vertices.
    std::vector<Quad> quads[ListCount];
    std::vector<Item> items[ListCount];
    std::vector<Vertex> staging;
    std::vector<uint32_t> indices;
    glm::mat4 worldMatrix{1};
    // In world units, and meaningful only while `cull` is set.
    Rect cullRect;
    bool cull = false;
    float snap = 0;  ///< Screen pixels per world unit when world sprites snap to whole pixels.
    bool vignette = false;
    Color vignetteColorValue;
    glm::vec2 vignetteCenterValue{0.5f};
    float vignetteIntensityValue = 0, vignetteSmoothnessValue = 1;
    bool vignetteRounded = true;
    Color clearColor = Color::Black();
    // Set while drawables and hooks run; Emit uses it to choose between the frame's lists and the
    // retained ones.
    bool gathering = false;
    bool overlay = false;                        ///< Screen quads go to the overlay (the cursor).
    std::vector<Quad> retainedQuads[ListCount];  ///< Submitted during logic frame `retainedFrame`.
    // Entry i is the key of retained quad i, so both vectors must be filled and cleared together.
    std::vector<uint64_t> retainedKeys[ListCount];
    uint64_t retainedFrame = 0;
};

Renderer& Renderer::Get() {
    static Renderer renderer;
    return renderer;
}

// Defined here because deleting State needs its full type, which the header only declares. The GL
// objects are released by Stop.
Renderer::~Renderer() = default;

bool Renderer::Start(glm::ivec2 screenSize) {
    _screenSize = screenSize;
    _state = std::make_unique<State>();
    auto& s = *_state;
    s.spriteProgram = Gpu::CompileProgram(SpriteVertex, SpriteFragment, "sprite");
    s.vignetteProgram = Gpu::CompileProgram(Gpu::FullscreenVertex, VignetteFragment, "vignette");
    s.spriteMatrix = glGetUniformLocation(s.spriteProgram, "uMatrix");
    s.spriteTexture = glGetUniformLocation(s.spriteProgram, "uTexture");
    s.vignetteColor = glGetUniformLocation(s.vignetteProgram, "uColor");
    s.vignetteCenter = glGetUniformLocation(s.vignetteProgram, "uCenter");
    s.vignetteIntensity = glGetUniformLocation(s.vignetteProgram, "uIntensity");
    s.vignetteSmoothness = glGetUniformLocation(s.vignetteProgram, "uSmoothness");
    s.vignetteAspect = glGetUniformLocation(s.vignetteProgram, "uAspect");
    glGenVertexArrays(1, &s.vao);
    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.vertexBuffer);
    glGenBuffers(1, &s.indexBuffer);
    // The vertex array records the attribute pointers together with the buffer bound when they are
    // set, so the buffer must be bound first. Drawing then needs just the vertex array.
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));
    glEnableVertexAttribArray(2);
    // The four colour bytes are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, color));
    glBindVertexArray(0);
    for (int list = 0; list < ListCount; ++list) {
        s.quads[list].reserve(InitialQuadCapacity);
        s.items[list].reserve(InitialQuadCapacity);
    }
    s.staging.reserve(InitialQuadCapacity * 4);
    Log::Info(fmt::format("Drawing with {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                          reinterpret_cast<const char*>(glGetString(GL_VERSION))));
    GLenum error = glGetError();
    if (error != GL_NO_ERROR || !s.spriteProgram || !s.vignetteProgram) {
        Log::Error(fmt::format("The renderer could not set up its GL objects (error {:#x})", error));
        return false;
    }
    return true;
}

void Renderer::Stop() {
    if (!_state) return;
    auto& s = *_state;
    // Without a context there is nothing to call GL on, so just the state is dropped.
    if (Gpu::HasContext()) {
        glDeleteProgram(s.spriteProgram);
        glDeleteProgram(s.vignetteProgram);
        glDeleteVertexArrays(1, &s.vao);
        glDeleteVertexArrays(1, &s.emptyVao);
        glDeleteBuffers(1, &s.vertexBuffer);
        glDeleteBuffers(1, &s.indexBuffer);
    }
    _state.reset();
}

// The drawable remembers its slot so that removal needs no search. It holds a single slot number,
// so it must not be added again while listed.
void Renderer::AddDrawable(Drawable& drawable) {
    drawable._drawIndex = static_cast<int>(_drawables.size());
    _drawables.push_back(&drawable);
}

// A slot of -1 means not listed, which makes a second removal do nothing. The slot is emptied
// rather than erased, so the other drawables' slot numbers stay valid.
void Renderer::RemoveDrawable(Drawable& drawable) {
    if (drawable._drawIndex < 0) return;
    _drawables[size_t(drawable._drawIndex)] = nullptr;
    drawable._drawIndex = -1;
    ++_drawableHoles;
    // Compacts once more than half the slots are holes: with 10 slots, at the sixth removal.
    // During GatherWorld's walk this must wait, as moving entries under its index would skip some.
    if (!_walkingDrawables && _drawableHoles * 2 > _drawables.size()) CompactDrawables();
}

// Erasing keeps the order of the rest but shifts them, so every slot number is written again.
void Renderer::CompactDrawables() {
    std::erase(_drawables, nullptr);
    for (size_t i = 0; i < _drawables.size(); ++i) _drawables[i]->_drawIndex = static_cast<int>(i);
    _drawableHoles = 0;
}

// Both kinds of hook draw their ids from one counter starting at 1, so an id from one list does
// not match an entry in the other.
int Renderer::AddDrawHook(std::function<void(Renderer&)> hook) {
    _hooks.emplace_back(_nextHook, std::move(hook));
    return _nextHook++;
}

void Renderer::RemoveDrawHook(int id) {
    std::erase_if(_hooks, [id](auto& entry) { return entry.first == id; });
}

int Renderer::AddTargetDrawHook(std::function<void(Renderer&, const Camera&)> hook) {
    _targetHooks.emplace_back(_nextHook, std::move(hook));
    return _nextHook++;
}

void Renderer::RemoveTargetDrawHook(int id) {
    std::erase_if(_targetHooks, [id](auto& entry) { return entry.first == id; });
}

void Renderer::Emit(const DrawQuad& quad, Space space) {
    if (!_state) return;
    auto& s = *_state;
    List list = space == Space::World ? WorldList : s.overlay ? OverlayList : ScreenList;
    // Outside a drawn frame the quad is made now (its texture may be gone by the drawing) and kept
    // for the drawings until the next logic frame.
    bool retain = !s.gathering;
    if (retain) {
        // The first quad of a new logic frame throws out those of the previous one, so the
        // retained lists hold quads of a single frame.
        uint64_t frame = World::Get().FrameNumber();
        if (frame != s.retainedFrame)
            for (int l = 0; l < ListCount; ++l) {
                s.retainedQuads[l].clear();
                s.retainedKeys[l].clear();
            }
        s.retainedFrame = frame;
    } else if (list == WorldList && s.cull) {
        // The corners may be rotated or mirrored, so the test uses the box around all four.
        glm::vec2 lo =
            glm::min(glm::min(quad.corners[0], quad.corners[1]), glm::min(quad.corners[2], quad.corners[3]));
        glm::vec2 hi =
            glm::max(glm::max(quad.corners[0], quad.corners[1]), glm::max(quad.corners[2], quad.corners[3]));
        // The small extra size keeps a quad without width or height from being an empty rectangle
        // in the test.
        if (!Rect{lo, hi - lo + glm::vec2(1e-6f)}.Overlaps(s.cullRect)) return;
    }
    // Added only after culling, so that every stored quad gets exactly one key below.
    Quad& out = (retain ? s.retainedQuads[list] : s.quads[list]).emplace_back();
    uint32_t color = quad.color.Packed();
    // A flat colour samples one texel inside the atlas's white block at every corner.
    glm::vec2 uvOrigin, uvScale(0);
    if (quad.texture) {
        const auto& place = quad.texture->Place();
        // Turns coordinates over the texture into coordinates over the image that holds it. A
        // texture 64 pixels wide at 1/1024 uv per pixel spans 0.0625 of that image.
        uvScale = glm::vec2(quad.texture->Size()) * place.uvPerPixel;
        uvOrigin = place.uvOrigin;
        out.image = place.image;
    } else {
        const auto& white = Gpu::Atlas::Get().White();
        uvOrigin = (glm::vec2(white.offset) + 2.0f) / glm::vec2(white.page->size);
        out.image = white.page->id;
    }
    for (int i = 0; i < 4; ++i) {
        glm::vec2 uv = quad.texture ? uvOrigin + quad.uv[i] * uvScale : uvOrigin;
        out.vertices[i] = {quad.corners[i].x, quad.corners[i].y, uv.x, uv.y, color};
    }
    // Depth counts for world quads alone. Screen quads of equal layer and order tie here and fall
    // back to submission order in SortLists.
    uint64_t key = SortKey(quad.sortingLayer, quad.order, quad.depth, list == WorldList && _sortByY);
    if (retain)
        s.retainedKeys[list].push_back(key);
    else
        s.items[list].push_back({key, uint32_t(s.quads[list].size() - 1)});
}

void Renderer::Submit(const DrawQuad& quad, Space space) { Emit(quad, space); }

void Renderer::VisibleTiles(const glm::mat4& m, glm::vec2 mirror, glm::vec2 origin, glm::vec2 tile,
                            glm::ivec2 count, glm::ivec2& first, glm::ivec2& last) const {
    // The view's corners in the sprite's own frame; tiles beyond them would be culled one by one.
    glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
    // A transform squashed to a line or point has no inverse. Returning early leaves the caller's
    // full range in `first` and `last`.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return;
    glm::mat2 back = glm::inverse(linear);
    glm::vec2 shift(m[3]);
    const Rect& view = _state->cullRect;
    glm::vec2 corners[4] = {view.min, {view.Max().x, view.min.y}, view.Max(), {view.min.x, view.Max().y}};
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : corners) {
        // Undoes DrawSprite's steps in reverse: the transform first, then the mirroring, which is
        // its own inverse.
        glm::vec2 local = back * (corner - shift) * mirror;
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    // One tile of margin on each side: the quads themselves are still culled exactly.
    glm::ivec2 from = glm::ivec2(glm::floor((lo - origin) / tile)) - 1;
    // `last` is exclusive. With origin 0, tile size 1 and a view from 10.5 to 14.5, `from` is 9
    // and `to` is 16, so tiles 9 to 15 are made.
    glm::ivec2 to = glm::ivec2(glm::ceil((hi - origin) / tile)) + 1;
    first = glm::clamp(from, glm::ivec2(0), count);
    // Clamping from `first` upwards makes the range empty, not reversed, when the view misses the
    // sprite.
    last = glm::clamp(to, first, count);
}

void Renderer::DrawSprite(const Sprite& sprite, const glm::mat4& transform, Color color, int layer, int order,
                          bool flipX, bool flipY, glm::vec2 tiledSize, Space space) {
    if (!sprite.texture || !_state) return;
    // Snapping rounds just the translation of this copy, so rotation and scale stay exact. At 32
    // pixels per unit, x = 1.02 becomes 33 / 32 = 1.03125.
    glm::mat4 m = transform;
    if (space == Space::World && _state->snap > 0)
        for (int axis = 0; axis < 2; ++axis)
            m[3][axis] = std::round(m[3][axis] * _state->snap) / _state->snap;
    glm::vec2 tile = space == Space::World ? sprite.WorldSize() : sprite.pixels.size;
    // Both sizes must be positive; otherwise the sprite is drawn once at its own size.
    bool tiled = tiledSize.x > 0 && tiledSize.y > 0;
    glm::vec2 area = tiled ? tiledSize : tile;
    // The lower-left corner relative to the pivot: an area 4 wide with its pivot at 0.5 starts at
    // -2.
    glm::vec2 origin = -sprite.pivot * area;
    glm::vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // At least 1, so that an empty texture causes no division by zero.
    glm::vec2 texSize = glm::max(glm::vec2(sprite.texture->Size()), glm::vec2(1));
    glm::vec2 uvMin = sprite.pixels.min / texSize, uvSize = sprite.pixels.size / texSize;

    DrawQuad quad;
    quad.texture = sprite.texture.get();
    quad.color = color;
    quad.sortingLayer = layer;
    quad.order = order;
    // The height of the pivot, not of the bottom edge. All tiles share it, so y-sorting treats a
    // tiled sprite as one object.
    quad.depth = m[3][1];
    // An area 2.5 tiles wide gives 3. The small tolerance stops rounding errors from adding a
    // sliver: 3.00001 still gives 3.
    glm::ivec2 count = tiled ? glm::ivec2(glm::ceil(area / tile - 1e-4f)) : glm::ivec2(1);
    // 128 by 128 is exactly the limit, so the product fits afterwards: 300 by 100 tiles become 128
    // by 100.
    if (count.x * count.y > MaxTilesPerSprite) count = glm::min(count, glm::ivec2(128));
    glm::ivec2 first(0), last = count;
    // Only a frame being gathered has a current view. Retained quads may be drawn under several
    // views, so all their tiles are made.
    if (tiled && space == Space::World && _state->gathering && _state->cull)
        VisibleTiles(m, mirror, origin, tile, count, first, last);
    for (int ty = first.y; ty < last.y; ++ty)
        for (int tx = first.x; tx < last.x; ++tx) {
            glm::vec2 lo = origin + glm::vec2(tx, ty) * tile;
            // Cuts the last column and row at the edge of the area: with 2.5 tiles, the third is
            // half as wide and `part.x` is 0.5.
            glm::vec2 size = glm::min(tile, origin + area - lo);
            glm::vec2 part = size / tile;  // Share of the sprite shown: from its left and bottom edges.
            glm::vec2 local[4] = {lo, {lo.x + size.x, lo.y}, lo + size, {lo.x, lo.y + size.y}};
            // Texture v runs down the image, so the sprite's bottom edge is its largest v.
            float u0 = uvMin.x, u1 = uvMin.x + uvSize.x * part.x;
            float v0 = uvMin.y + uvSize.y, v1 = uvMin.y + uvSize.y * (1 - part.y);
            glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            for (int i = 0; i < 4; ++i) {
                // Mirroring after the pivot offset makes the flip turn about the pivot. Flipping
                // one axis reverses the corners' winding, which is why RenderLists turns face
                // culling off.
                quad.corners[i] = Apply(m, local[i] * mirror);
                quad.uv[i] = uv[i];
            }
            Emit(quad, space);
        }
}

void Renderer::DrawSprite(const Sprite& sprite, Rect rect, Color color, Space space, int layer, int order) {
    if (!sprite.texture) return;
    glm::vec2 texSize = glm::max(glm::vec2(sprite.texture->Size()), glm::vec2(1));
    glm::vec2 lo = sprite.pixels.min / texSize, hi = sprite.pixels.Max() / texSize;
    DrawQuad quad = RectQuad(rect, color, layer, order);
    quad.texture = sprite.texture.get();
    // The sprite's `pixels.min` is at the top of the image, so the bottom corners take the larger
    // v.
    quad.uv[0] = {lo.x, hi.y};
    quad.uv[1] = hi;
    quad.uv[2] = {hi.x, lo.y};
    quad.uv[3] = lo;
    Emit(quad, space);
}

void Renderer::DrawTexture(const Texture& texture, Rect rect, Color color, Space space, int layer,
                           int order) {
    // The default uv of DrawQuad already covers the whole texture.
    DrawQuad quad = RectQuad(rect, color, layer, order);
    quad.texture = &texture;
    Emit(quad, space);
}

void Renderer::DrawRect(Rect rect, Color color, Space space, int layer, int order) {
    // The texture stays null, so Emit uses the white block. Such a quad can share a draw call with
    // neighbours from the same atlas page.
    Emit(RectQuad(rect, color, layer, order), space);
}

// Leaves the retained lists alone, since later drawings may still need them.
void Renderer::ClearLists() {
    auto& s = *_state;
    for (int list = 0; list < ListCount; ++list) {
        s.quads[list].clear();
        s.items[list].clear();
    }
}

void Renderer::SetView(const Camera* camera, bool flip) {
    auto& s = *_state;
    if (camera) {
        s.worldMatrix = camera->ViewProjection();
    } else {
        // Without a camera: the default view, centred on the origin.
        float y = 1 / DefaultHalfHeight, x = y * float(_screenSize.y) / float(std::max(_screenSize.x, 1));
        // With a half height of 5, y is scaled by 0.2. On a 1600 by 900 screen x is scaled by
        // 0.1125, so about 8.9 units show on each side.
        s.worldMatrix = glm::mat4(glm::vec4(x, 0, 0, 0), glm::vec4(0, y, 0, 0), glm::vec4(0, 0, 1, 0),
                                  glm::vec4(0, 0, 0, 1));
    }
    // A target's rows are read from the top, as every texture's are: draw it upside down.
    if (flip)
        s.worldMatrix = glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, -1, 0, 0), glm::vec4(0, 0, 1, 0),
                                  glm::vec4(0, 0, 0, 1)) *
                        s.worldMatrix;
    s.clearColor = camera ? camera->BackgroundColor() : Color::Black();
    // The default view sets no culling rectangle, so nothing is culled under it.
    s.cull = camera != nullptr;
    if (camera) {
        Rect view = camera->ViewRect();
        // A view from 0 to 20 becomes one from -1 to 21.
        s.cullRect = {view.min - view.size * CullMargin, view.size * (1 + 2 * CullMargin)};
        s.snap = camera->PixelPerfect() ? camera->ScreenPixelsPerUnit() : 0;
    } else {
        s.snap = 0;
    }
}

// Without a camera, drawables of every layer are drawn.
void Renderer::GatherWorld(const Camera* camera) {
    auto& s = *_state;
    s.gathering = true;
    _walkingDrawables = true;
    // Goes by index and reads the size again each time, because a Draw may enable further
    // drawables and make the vector grow. Those are then drawn in this same walk.
    for (size_t i = 0; i < _drawables.size(); ++i) {
        Drawable* drawable = _drawables[i];
        if (!drawable || (camera && !camera->Sees(drawable->GetObject().Layer()))) continue;
        World::Guarded(drawable, [&] { drawable->Draw(*this); });
    }
    _walkingDrawables = false;
    // Closes the holes that RemoveDrawable had to leave during the walk.
    if (_drawableHoles > 0) CompactDrawables();
    s.gathering = false;
}

void Renderer::AddRetained(bool worldOnly) {
    auto& s = *_state;
    // What the last logic frame submitted; anything older is stale.
    bool fresh = s.retainedFrame + 1 == World::Get().FrameNumber();
    // Quads submitted in logic frame 7 are drawn while the frame number is 8, in however many
    // drawn frames, and are dropped at 9.
    for (int list = 0; list < ListCount; ++list) {
        if (!fresh) {
            s.retainedQuads[list].clear();
            s.retainedKeys[list].clear();
        }
        if (worldOnly && list != WorldList) continue;
        for (size_t i = 0; i < s.retainedQuads[list].size(); ++i) {
            // Copied, not moved: the same quads go into each target and into the window's frame.
            s.quads[list].push_back(s.retainedQuads[list][i]);
            s.items[list].push_back({s.retainedKeys[list][i], uint32_t(s.quads[list].size() - 1)});
        }
    }
}

void Renderer::SortLists() {
    auto& s = *_state;
    for (int list = 0; list < ListCount; ++list)
        std::sort(s.items[list].begin(), s.items[list].end(), [](const Item& a, const Item& b) {
            // The index settles ties, since std::sort does not keep equal items in order. Retained
            // quads were appended last, so they draw over gathered ones with the same key.
            return a.key != b.key ? a.key < b.key : a.index < b.index;
        });
}

// The camera must have a target texture, as it is dereferenced without a check; DrawFrame makes
// sure of it.
void Renderer::DrawTarget(const Camera& camera) {
    auto& s = *_state;
    ClearLists();
    SetView(&camera, true);
    GatherWorld(&camera);
    // GatherWorld switched gathering off. Without this the hooks' quads would be retained instead
    // of landing on this target.
    s.gathering = true;
    for (size_t i = 0; i < _targetHooks.size(); ++i)
        World::Guarded(nullptr, [&] { _targetHooks[i].second(*this, camera); });
    s.gathering = false;
    AddRetained(true);
    SortLists();
    const Texture& target = *camera.TargetTexture();
    GLuint framebuffer = target.Framebuffer();
    // Framebuffer 0 is the window's, so going on would draw the target's content onto the screen.
    if (!framebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The flag still holds the value from the last window frame; the vignette belongs to the
    // window, not to targets.
    bool vignette = s.vignette;
    s.vignette = false;
    RenderLists(target.Size(), true);
    s.vignette = vignette;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Gather() {
    auto& s = *_state;
    ClearLists();
    // A main camera that draws into a texture cannot also show the window. The first enabled
    // camera without a target takes over, or else the default view.
    Camera* camera = Camera::Main();
    if (camera && camera->TargetTexture()) {
        camera = nullptr;
        for (Camera* other : Camera::AllEnabled())
            if (!other->TargetTexture()) {
                camera = other;
                break;
            }
    }
    SetView(camera, false);
    Vignette* vignette = Vignette::Active();
    s.vignette = vignette && vignette->Intensity() > 0;
    // The values are copied, so drawing the frame again does not depend on the Vignette object.
    if (vignette) {
        s.vignetteColorValue = vignette->GetColor();
        s.vignetteCenterValue = vignette->Center();
        s.vignetteIntensityValue = vignette->Intensity();
        s.vignetteSmoothnessValue = vignette->Smoothness();
        s.vignetteRounded = vignette->Rounded();
    }

    GatherWorld(camera);
    s.gathering = true;
    for (size_t i = 0; i < _hooks.size(); ++i) World::Guarded(nullptr, [&] { _hooks[i].second(*this); });
    if (Cursor::Visible() && Cursor::Image()) {
        const Texture& image = *Cursor::Image();
        glm::vec2 size = image.Size();
        glm::vec2 hot = Cursor::HotSpot();
        // The hot spot counts down from the image's top-left while the screen's y runs up. With a
        // 32 by 32 image, hot spot (4, 2) and position (100, 100), the image starts at (96, 70)
        // and its top is at 102.
        glm::vec2 at = Cursor::Position() + glm::vec2(-hot.x, hot.y - size.y);
        s.overlay = true;
        DrawTexture(image, {at, size}, Color::White(), Space::Screen);
        s.overlay = false;
    }
    s.gathering = false;
    AddRetained(false);
    SortLists();
}

// Leaves the lists as they are, so it can be repeated for the same frame.
void Renderer::Render() { RenderLists(_screenSize, false); }

void Renderer::RenderLists(glm::ivec2 viewport, bool toTarget) {
    Gpu::DriverWork untracked;
    auto& s = *_state;
    size_t total = 0;
    for (int list = 0; list < ListCount; ++list) total += s.items[list].size();
    if (total > s.indexCapacity) {
        // Doubling keeps rebuilds rare: 10000 quads take the capacity from 4096 to 16384.
        size_t capacity = std::max(InitialQuadCapacity, s.indexCapacity);
        while (capacity < total) capacity *= 2;
        s.indices.resize(capacity * 6);
        for (uint32_t q = 0; q < capacity; ++q) {
            uint32_t v = q * 4, *i = &s.indices[size_t(q) * 6];
            // Two triangles sharing a diagonal: quad 1 uses vertices 4, 5, 6 and 6, 7, 4. The
            // pattern is the same for every frame, so the buffer is rebuilt only to grow.
            i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v + 2, i[4] = v + 3, i[5] = v;
        }
        // The index buffer binding is stored in the vertex array, which must therefore be bound
        // first.
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(s.indices.size() * 4), s.indices.data(),
                     GL_STATIC_DRAW);
        s.indexCapacity = capacity;
    }
    // Vertices are laid out in sorted order, list after list, so a run of items is also a run in
    // the buffers. The drawList calls below must follow the same list order.
    s.staging.clear();
    for (int list = 0; list < ListCount; ++list)
        for (const Item& item : s.items[list]) {
            const Quad& q = s.quads[list][item.index];
            s.staging.insert(s.staging.end(), q.vertices, q.vertices + 4);
        }

    // Flat, blended drawing over the whole viewport; set again after the scene pass changed it.
    auto flatState = [&] {
        glViewport(0, 0, viewport.x, viewport.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque background stays opaque: s + 1 * (1 - s) =
        // 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    flatState();
    // A scissor rectangle left on would limit the clear as well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(s.clearColor.r, s.clearColor.g, s.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!toTarget && _scenePass) {
        World::Guarded(nullptr, [&] { _scenePass(viewport); });
        flatState();
    }

    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
    // A fresh store each frame, so the driver need not wait for the last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.staging.size() * sizeof(Vertex)), s.staging.data(),
                 GL_STREAM_DRAW);
    // Screen quads fill the viewport; a target's rows are read from the top, so it is drawn
    // upside down.
    float flip = toTarget ? -1.0f : 1.0f;
    // Maps pixels to clip space: at a width of 800, x = 0 goes to -1 and x = 800 to 1.
    glm::mat4 screen = glm::mat4(glm::vec4(2.0f / std::max(viewport.x, 1), 0, 0, 0),
                                 glm::vec4(0, flip * 2.0f / std::max(viewport.y, 1), 0, 0),
                                 glm::vec4(0, 0, 1, 0), glm::vec4(-1, -flip, 0, 1));
    // Quads in the lists already drawn, which is where the next list starts in the buffers.
    size_t first = 0;
    auto drawList = [&](int list, const glm::mat4& matrix) {
        auto& items = s.items[list];
        if (items.empty()) return;
        glUseProgram(s.spriteProgram);
        glBindVertexArray(s.vao);
        glUniformMatrix4fv(s.spriteMatrix, 1, GL_FALSE, &matrix[0][0]);
        glUniform1i(s.spriteTexture, 0);
        glActiveTexture(GL_TEXTURE0);
        size_t start = 0;
        // Runs one step past the end so that the last batch is drawn too. For images A, A, B it
        // draws two quads at i = 2 and one at i = 3.
        for (size_t i = 1; i <= items.size(); ++i) {
            GLuint image = s.quads[list][items[start].index].image;
            if (i < items.size() && s.quads[list][items[i].index].image == image) continue;
            glBindTexture(GL_TEXTURE_2D, image);
            glDrawElements(GL_TRIANGLES, GLsizei((i - start) * 6), GL_UNSIGNED_INT,
                           (void*)((first + start) * 6 * sizeof(uint32_t)));
            ++_stats.drawCalls;
            start = i;
        }
        _stats.quads += int(items.size());
        first += items.size();
    };
    drawList(WorldList, s.worldMatrix);
    // Between the two lists, so it tints the world but not the interface or the cursor.
    if (s.vignette) {
        glUseProgram(s.vignetteProgram);
        glBindVertexArray(s.emptyVao);
        const Color& c = s.vignetteColorValue;
        glUniform4f(s.vignetteColor, c.r, c.g, c.b, c.a);
        glUniform2f(s.vignetteCenter, s.vignetteCenterValue.x, s.vignetteCenterValue.y);
        glUniform1f(s.vignetteIntensity, s.vignetteIntensityValue);
        glUniform1f(s.vignetteSmoothness, s.vignetteSmoothnessValue);
        float aspect = float(_screenSize.x) / float(std::max(_screenSize.y, 1));
        // Scaling x by the aspect makes the falloff circular in pixels; with 1 it stretches with
        // the screen's shape.
        glUniform2f(s.vignetteAspect, s.vignetteRounded ? aspect : 1.0f, 1.0f);
        // One triangle covers the screen. It reads no vertex attributes, hence the empty vertex
        // array.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    drawList(ScreenList, screen);
    if (!toTarget) drawList(OverlayList, screen);
    glBindVertexArray(0);
}

void Renderer::DrawFrame() {
    if (!_state) return;
    _stats = {};
    auto& cameras = Camera::AllEnabled();
    // Targets come before the window's frame, so quads that show their textures get this frame's
    // picture. The counts in `_stats` include them.
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]->TargetTexture()) DrawTarget(*cameras[i]);
    Gather();
    Render();
}

std::vector<uint8_t> Renderer::ReadPixels() {
    std::vector<uint8_t> pixels(size_t(_screenSize.x) * _screenSize.y * 4);
    // Before Start or after Stop the result has the full size and is all zeros.
    if (!_state) return pixels;
    // Render adds to the counts, so they are put back to what the real frame cost.
    FrameStats stats = _stats;
    Render();
    _stats = stats;
    Gpu::DriverWork untracked;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> upsideDown(pixels.size());
    glReadPixels(0, 0, _screenSize.x, _screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    size_t row = size_t(_screenSize.x) * 4;
    // GL returns the bottom row first. At a height of 3, row 0 is taken from row 2.
    for (int y = 0; y < _screenSize.y; ++y)
        std::memcpy(&pixels[y * row], &upsideDown[(_screenSize.y - 1 - y) * row], row);
    return pixels;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!_state) {
        Log::Error(fmt::format("Cannot save screenshot {}: nothing is drawn", path));
        return false;
    }
    std::vector<uint8_t> pixels = ReadPixels();
    // The surface refers to `pixels` without copying, so the vector must outlive it. On
    // little-endian machines this format's bytes lie in the order R, G, B, A, as ReadPixels
    // returns them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _screenSize.x, _screenSize.y, 32,
                                                              _screenSize.x * 4, SDL_PIXELFORMAT_ABGR8888);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error(fmt::format("Cannot save screenshot {}: {}", path, SDL_GetError()));
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
