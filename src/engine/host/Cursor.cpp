/*
 * Holds one program-wide pointer state, read back by the getters. The setters for image,
 * visibility and lock also pass the change on to SDL, but only once its video is up. A sprite is
 * first copied out of its sheet into a texture of its own and then takes the same path as a whole
 * image.
 */
#include "engine/host/Cursor.h"

#include <cstring>

#include "engine/render/Sprite.h"

#include <SDL.h>

#include "engine/render/Texture.h"

namespace Engine {
namespace {
struct CursorState {
    std::shared_ptr<Texture> image;
    glm::vec2 hotSpot{0};
    bool visible = true;
    bool locked = false;
    glm::vec2 position{0};
};
CursorState& State() {
    static CursorState state;
    return state;
}
/// The system pointer shows only where no image stands in for it.
void ApplySystemCursor() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_ShowCursor(State().visible && !State().image ? SDL_ENABLE : SDL_DISABLE);
}
}  // namespace

void Cursor::SetImage(std::shared_ptr<Texture> image, glm::vec2 hotSpot) {
    State().image = std::move(image);
    State().hotSpot = hotSpot;
    ApplySystemCursor();
}
void Cursor::SetImage(const Sprite& sprite, glm::vec2 hotSpot) {
    if (!sprite.texture) return;
    glm::ivec2 origin(sprite.pixels.min), size(sprite.pixels.size);
    glm::ivec2 full = sprite.texture->Size();
    const auto& source = sprite.texture->Pixels();
    // Starts zeroed, so sprite pixels that fall outside the sheet stay fully transparent.
    std::vector<uint8_t> pixels(size_t(size.x) * size.y * 4, 0);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            int sx = origin.x + x, sy = origin.y + y;
            if (sx < 0 || sy < 0 || sx >= full.x || sy >= full.y) continue;
            // Offsets count whole rows of four-byte pixels: x 3, y 2 in a sprite 16 wide lands at
            // byte (2 * 16 + 3) * 4 = 140.
            std::memcpy(&pixels[(size_t(y) * size.x + x) * 4], &source[(size_t(sy) * full.x + sx) * 4], 4);
        }
    SetImage(Texture::FromPixels(std::move(pixels), size, sprite.name), hotSpot);
}

const std::shared_ptr<Texture>& Cursor::Image() { return State().image; }
glm::vec2 Cursor::HotSpot() { return State().hotSpot; }
void Cursor::SetVisible(bool visible) {
    State().visible = visible;
    ApplySystemCursor();
}
bool Cursor::Visible() { return State().visible; }
void Cursor::SetLocked(bool locked) {
    State().locked = locked;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}
bool Cursor::Locked() { return State().locked; }
glm::vec2 Cursor::Position() { return State().position; }
// Only records the value; the system pointer is not moved.
void Cursor::SetPosition(glm::vec2 screen) { State().position = screen; }

}  // namespace Engine
