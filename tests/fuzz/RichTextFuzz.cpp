// Feeds arbitrary bytes to the markup reader, literal and not, and to the escaper: escaped text
// must read back as exactly the characters that were typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::TextSettings settings;
    (void)Engine::ParseMarkup(text, settings);
    settings.literal = true;
    auto literal = Engine::ParseMarkup(text, settings);
    settings.literal = false;
    auto escaped = Engine::ParseMarkup(Engine::EscapeMarkup(text), settings);
    if (escaped.size() != literal.size()) std::abort();
    for (size_t i = 0; i < escaped.size(); ++i)
        if (escaped[i].codepoint != literal[i].codepoint) std::abort();
    return 0;
}
