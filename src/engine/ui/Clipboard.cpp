/*
 * Moves text between std::string and the system clipboard through SDL, freeing SDL's buffer after
 * a read.
 */
#include "engine/ui/Clipboard.h"

#include <SDL.h>

namespace Engine {

std::string ReadClipboard() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void WriteClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

}  // namespace Engine
