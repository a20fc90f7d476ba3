/*
 * Turns scripted play into SDL events pushed on the queue, where they wait to be polled beside
 * real input. Each event starts zeroed, so fields left alone, such as the key repeat flag, read as
 * 0. Positions arrive in window pixels: mouse events carry them as whole numbers, finger events as
 * fractions of the window size. Finger and FingerMove share a table of last positions, from which
 * a motion's delta is worked out.
 */
#include "engine/host/Synthetic.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace Engine::Synthetic {
namespace {

/// Touch device id of scripted play; not 0, since real devices may be numbered from anywhere.
constexpr SDL_TouchID ScriptTouch = 0x5C12;

Uint32 WindowId() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window ? SDL_GetWindowID(window) : 0;
}

// Both sides are at least 1, even with no window, because PushFinger divides by them.
glm::ivec2 WindowSize() {
    int w = 1, h = 1;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GetWindowSize(window, &w, &h);
    return {w > 0 ? w : 1, h > 0 ? h : 1};
}

// Last pixel position by finger number modulo 16, so fingers 0 and 16 share a slot.
glm::vec2 lastFinger[16];

}  // namespace

bool Key(std::string_view name, bool down) {
    SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
    return true;
}

void MouseMove(glm::vec2 pixels) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = static_cast<Sint32>(pixels.x);
    event.motion.y = static_cast<Sint32>(pixels.y);
    SDL_PushEvent(&event);
}

void MouseButton(glm::vec2 pixels, int button, bool down) {
    MouseMove(pixels);
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId();
    event.button.button = static_cast<Uint8>(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(pixels.x);
    event.button.y = static_cast<Sint32>(pixels.y);
    SDL_PushEvent(&event);
}

static void PushFinger(Uint32 type, int finger, glm::vec2 pixels) {
    glm::vec2 size = WindowSize();
    int slot = finger & 15;
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = ScriptTouch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = pixels.x / size.x;
    event.tfinger.y = pixels.y / size.y;
    // In a window 800 pixels wide, a move from x 200 to 400 gives x 0.5 and dx 0.25.
    event.tfinger.dx = (pixels.x - lastFinger[slot].x) / size.x;
    event.tfinger.dy = (pixels.y - lastFinger[slot].y) / size.y;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    event.tfinger.windowID = WindowId();
    lastFinger[slot] = pixels;
    SDL_PushEvent(&event);
}

void Finger(int finger, glm::vec2 pixels, bool down) {
    // Storing the position first makes the delta 0, so a finger landing elsewhere reports no jump
    // from its last place.
    lastFinger[finger & 15] = pixels;
    PushFinger(down ? SDL_FINGERDOWN : SDL_FINGERUP, finger, pixels);
}

void FingerMove(int finger, glm::vec2 pixels) { PushFinger(SDL_FINGERMOTION, finger, pixels); }

void Text(std::string_view utf8) {
    // Text events carry at most 31 bytes; longer text goes in pieces split between characters.
    while (!utf8.empty()) {
        size_t take = std::min<size_t>(utf8.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        // Steps back while the first byte left out is a UTF-8 continuation byte. With a two-byte
        // character at bytes 30 and 31, take falls from 31 to 30 and that character opens the next
        // piece.
        while (take < utf8.size() && take > 0 && (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80)
            --take;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = WindowId();
        std::memcpy(event.text.text, utf8.data(), take);
        event.text.text[take] = 0;
        SDL_PushEvent(&event);
        utf8.remove_prefix(take);
    }
}

void Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace Engine::Synthetic
