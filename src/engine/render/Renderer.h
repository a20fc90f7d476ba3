#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Types.h"

namespace Engine {

class Camera;
class Drawable;

/// One quad handed to the batcher. Lower layers and orders draw first.
struct DrawQuad {
    const Texture* texture = nullptr;  ///< Null draws a flat colour.
    /// Bottom-left, bottom-right, top-right, top-left.
    glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    /// Texture coordinates of the corners, 0..1 over the texture with (0, 0) at its top-left.
    glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color color;
    int sortingLayer = 0;  ///< Position of the sorting layer (SortingLayer::Position()).
    int order = 0;
    float depth = 0;  ///< Ties within an order: with y-sorting on, higher depth draws first.
};

/// World space is the main camera's; screen space is pixels of the drawable area with the origin
/// at the bottom-left and y up.
enum class Space { World, Screen };

/// What the last drawn frame cost.
struct FrameStats {
    int quads = 0;      ///< Quads drawn (after culling).
    int drawCalls = 0;  ///< Draw calls of the sprite batches.
};

/// The batched 2D renderer. Each drawn frame it first draws the world into the target texture
/// of every camera that has one; then it gathers quads from every enabled Drawable and every
/// draw hook, sorts them by sorting layer, order and (world space) y, and draws them in a few
/// calls: world space through the main camera, then the vignette, then screen space, then the
/// cursor. Quads submitted while a frame is gathered (from a Drawable's Draw or a draw hook)
/// belong to that frame; quads submitted during a logic frame are drawn by every drawn frame until
/// the next logic frame.
class Renderer {
public:
    static Renderer& Get();
    ~Renderer();

    void Submit(const DrawQuad& quad, Space space = Space::World);
    /// A sprite at a transform, its pivot at the transform's origin. In world space a sprite
    /// pixel is 1 / pixelsPerUnit units; in screen space it is one screen pixel. A non-zero
    /// `tiledSize` (in units of that space) is an area placed by the pivot over which the sprite
    /// repeats from the lower-left corner, the last tiles cut. Flipping mirrors about the pivot.
    void DrawSprite(const Sprite& sprite, const glm::mat4& transform, Color color, int layer, int order,
                    bool flipX = false, bool flipY = false, glm::vec2 tiledSize = glm::vec2(0),
                    Space space = Space::World);
    /// A sprite stretched over a rectangle.
    void DrawSprite(const Sprite& sprite, Rect rect, Color color, Space space, int layer = 0, int order = 0);
    /// A whole texture stretched over a rectangle.
    void DrawTexture(const Texture& texture, Rect rect, Color color, Space space, int layer = 0,
                     int order = 0);
    void DrawRect(Rect rect, Color color, Space space, int layer = 0, int order = 0);

    /// Called while each frame is gathered, in the order added (the UI draws its screen here).
    int AddDrawHook(std::function<void(Renderer&)> hook);
    void RemoveDrawHook(int id);
    /// Called while a camera's target is gathered, after its world: screen-space quads submitted
    /// here land on the target, in its pixels (origin bottom-left). Interfaces shown on a
    /// surface in the world draw here.
    int AddTargetDrawHook(std::function<void(Renderer&, const Camera&)> hook);
    void RemoveTargetDrawHook(int id);
    /// Drawn onto the screen after it is cleared and before its world quads, with the viewport
    /// in pixels (the 3D scene draws here); an empty function removes it.
    void SetScenePass(std::function<void(glm::ivec2 viewport)> pass) { _scenePass = std::move(pass); }

    /// Screen size in pixels of the drawable area.
    glm::ivec2 ScreenSize() const { return _screenSize; }
    /// Whether quads of one layer and order in world space draw from high y to low (top-down).
    void SetSortByY(bool sort) { _sortByY = sort; }
    bool SortByY() const { return _sortByY; }

    /// Gathers and draws one frame into the back buffer (the window calls this before swapping).
    void DrawFrame();
    /// The last frame's pixels, RGBA8 rows from the top; it is drawn again for the read, so this
    /// works after the buffers were swapped.
    std::vector<uint8_t> ReadPixels();
    /// Saves the last frame as PNG; false (with the reason logged) when that fails.
    bool SaveScreenshot(const std::string& path);
    const FrameStats& LastFrameStats() const { return _stats; }

    // Window and engine use.
    /// Makes the GL objects; called by the window once its context is current.
    bool Start(glm::ivec2 screenSize);
    void Stop();
    void Resize(glm::ivec2 screenSize) { _screenSize = screenSize; }
    bool Started() const { return _state != nullptr; }
    void AddDrawable(Drawable& drawable);
    void RemoveDrawable(Drawable& drawable);

private:
    struct State;
    struct Item {
        uint64_t key;
        uint32_t index;
    };
    void ClearLists();
    void SetView(const Camera* camera, bool flip);
    void GatherWorld(const Camera* camera);
    /// The range of tiles of a tiled sprite placed by `m` that can meet the culling rectangle.
    void VisibleTiles(const glm::mat4& m, glm::vec2 mirror, glm::vec2 origin, glm::vec2 tile,
                      glm::ivec2 count, glm::ivec2& first, glm::ivec2& last) const;
    void CompactDrawables();
    void AddRetained(bool worldOnly);
    void SortLists();
    void DrawTarget(const Camera& camera);
    void Gather();
    void Render();
    void RenderLists(glm::ivec2 viewport, bool toTarget);
    void Emit(const DrawQuad& quad, Space space);

    std::unique_ptr<State> _state;
    glm::ivec2 _screenSize{0};
    bool _sortByY = true;
    FrameStats _stats;
    /// In order of enabling; a disabled one leaves a hole until the list is compacted, so that
    /// taking one out of thousands costs nothing and the order stays.
    std::vector<Drawable*> _drawables;
    size_t _drawableHoles = 0;
    bool _walkingDrawables = false;
    std::vector<std::pair<int, std::function<void(Renderer&)>>> _hooks;
    std::vector<std::pair<int, std::function<void(Renderer&, const Camera&)>>> _targetHooks;
    std::function<void(glm::ivec2)> _scenePass;
    int _nextHook = 1;
};

}  // namespace Engine
