#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Types.h"

namespace Engine {

/// A GPU image. Loading a corrupt or missing file gives an error value, never a crash.
class Texture {
public:
    virtual ~Texture() = default;
    glm::ivec2 Size() const { return _size; }
    unsigned Id() const { return _id; }
    /// Replaces the pixels (RGBA8, rows from the top), e.g. for a video frame.
    void Upload(const uint8_t* rgba, glm::ivec2 size);

protected:
    glm::ivec2 _size{0};
    unsigned _id = 0;
};

/// A region of a texture, with its pivot and pixels per world unit.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect pixels;            ///< In texture pixels, origin top-left.
    glm::vec2 pivot{0.5f};  ///< 0..1 within the region, origin bottom-left.
    float pixelsPerUnit = 16;
    std::string name;
    glm::vec2 WorldSize() const { return pixels.size / pixelsPerUnit; }
};

/// One quad handed to the batcher. Lower layers and orders draw first.
struct DrawQuad {
    const Texture* texture = nullptr;  ///< Null draws a flat colour.
    glm::vec2 corners[4];              ///< Bottom-left, bottom-right, top-right, top-left.
    glm::vec2 uv[4];
    Color color;
    int sortingLayer = 0;
    int order = 0;
    float depth = 0;  ///< Ties within an order: higher y draws first in top-down scenes.
};

enum class Space { World, Screen };

/// The batched 2D renderer: quads are gathered over a frame, sorted, and drawn in few calls.
class Renderer {
public:
    static Renderer& Get();
    void Submit(const DrawQuad& quad, Space space = Space::World);
    /// A sprite at a transform; `size` (world units) tiles the sprite when larger than it.
    void DrawSprite(const Sprite& sprite, const glm::mat4& transform, Color color, int layer, int order,
                    bool flipX = false, bool flipY = false, glm::vec2 tiledSize = glm::vec2(0));
    void DrawRect(Rect rect, Color color, Space space, int layer = 0, int order = 0);
    /// Screen size in pixels of the drawable area.
    glm::ivec2 ScreenSize() const;
};

}  // namespace Engine
