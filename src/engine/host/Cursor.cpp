#include "engine/host/Cursor.h"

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
void Cursor::SetPosition(glm::vec2 screen) { State().position = screen; }

}  // namespace Engine
