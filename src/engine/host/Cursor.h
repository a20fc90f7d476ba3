#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace Engine {

class Texture;
struct Sprite;

/// The pointer as the player sees it. With an image it is drawn by the renderer, last and in
/// screen space, and the system's own pointer is hidden; without one the system pointer shows.
class Cursor {
public:
    /// `hotSpot` is the image pixel (from its top-left) that sits on the pointer position.
    static void SetImage(std::shared_ptr<Texture> image, glm::vec2 hotSpot);
    /// One sprite of a sheet as the pointer image; `hotSpot` counts from the sprite's top-left.
    static void SetImage(const Sprite& sprite, glm::vec2 hotSpot);
    static const std::shared_ptr<Texture>& Image();
    static glm::vec2 HotSpot();
    static void SetVisible(bool visible);
    static bool Visible();
    /// Keeps the pointer inside the window and reports only relative motion.
    static void SetLocked(bool locked);
    static bool Locked();
    /// The pointer in screen pixels (origin bottom-left), as last reported by the window.
    static glm::vec2 Position();
    static void SetPosition(glm::vec2 screen);
};

}  // namespace Engine
