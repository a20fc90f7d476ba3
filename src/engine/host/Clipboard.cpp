/*
 * Keeps the last text set in a program-wide string and mirrors it to SDL once video is up; reading
 * prefers the system's text and otherwise returns that string.
 */
#include "engine/host/Clipboard.h"

#include <SDL.h>

namespace Engine {
namespace {
std::string& Local() {
    static std::string text;
    return text;
}
}  // namespace

void Clipboard::SetText(std::string_view text) {
    Local() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(Local().c_str());
}

std::string Clipboard::Text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        SDL_free(text);
        return result;
    }
    return Local();
}

}  // namespace Engine
