// Feeds arbitrary bytes to the chat line reader: a line is refused or read, never a crash, and
// nothing read from it carries a line break onto the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/net/IrcMessage.h"

namespace {

void MustHoldNoBreak(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    // A line never holds a raw break (the reader refuses one); escaped ones must not come back.
    if (line.find_first_of("\r\n") == std::string_view::npos)
        MustHoldNoBreak(Engine::IrcMessage::UnescapeTag(line));
    auto message = Engine::IrcMessage::Parse(line);
    if (!message) return 0;
    if (message->command.empty()) std::abort();
    for (auto& [key, value] : message->tags) MustHoldNoBreak(value);
    for (auto& param : message->params) MustHoldNoBreak(param);
    MustHoldNoBreak(message->Nick());
    (void)message->Trailing();
    return 0;
}
