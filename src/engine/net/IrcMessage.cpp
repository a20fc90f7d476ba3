/*
 * Splits one chat line into tags, source, command and parameters, working left to right on a
 * string view that TakeWord shortens as each part is consumed. Tags and source are optional and
 * recognised by their first character, '@' or ':'. Parse rejects a malformed line as a whole
 * rather than returning a partly filled message.
 */
#include "engine/net/IrcMessage.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

/// The next word up to a space; the view moves past it and the spaces after it.
std::string_view TakeWord(std::string_view& rest) {
    // Expects no leading space, or the word comes out empty. "PING  x" gives "PING" and leaves
    // "x".
    size_t end = rest.find(' ');
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    size_t next = rest.find_first_not_of(' ');
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
    return word;
}

bool ValidCommand(std::string_view command) {
    if (command.empty()) return false;
    if (std::all_of(command.begin(), command.end(),
                    [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return true;
    return command.size() == 3 && std::all_of(command.begin(), command.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

}  // namespace

std::string IrcMessage::Nick() const { return source.substr(0, source.find('!')); }

std::string IrcMessage::Tag(std::string_view key) const {
    auto found = tags.find(key);
    return found == tags.end() ? std::string() : found->second;
}

std::string IrcMessage::UnescapeTag(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        // Stepping onto the escaped character here keeps an escaped backslash from starting
        // another escape: two backslashes and an 's' give one backslash and an 's', not a space.
        if (++i == value.size()) break;  // a lone backslash at the end is dropped
        switch (value[i]) {
            case 's':
                text += ' ';
                break;
            case ':':
                text += ';';
                break;
            case 'r':
            case 'n':
                break;  // a name or word never carries a line break onto the screen
            default:
                text += value[i];
        }
    }
    return text;
}

std::optional<IrcMessage> IrcMessage::Parse(std::string_view line) {
    // The explicit length keeps the leading NUL in the set; built from the bare literal, the view
    // would be empty.
    if (line.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) return std::nullopt;
    IrcMessage message;
    std::string_view rest = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (!rest.empty() && rest.front() == '@') {
        std::string_view block = TakeWord(rest).substr(1);
        // Splitting on ';' comes before unescaping, so a semicolon escaped inside a value can't
        // cut it. Empty tags are skipped, a tag without '=' gets an empty value, and a repeated
        // key keeps its last value.
        while (!block.empty()) {
            size_t end = block.find(';');
            std::string_view tag = block.substr(0, end);
            block = end == std::string_view::npos ? std::string_view() : block.substr(end + 1);
            if (tag.empty()) continue;
            size_t equals = tag.find('=');
            std::string key(tag.substr(0, equals));
            if (key.empty()) return std::nullopt;
            message.tags[key] =
                equals == std::string_view::npos ? std::string() : UnescapeTag(tag.substr(equals + 1));
        }
    }
    if (!rest.empty() && rest.front() == ':') {
        message.source = std::string(TakeWord(rest).substr(1));
        if (message.source.empty()) return std::nullopt;
    }
    message.command = std::string(TakeWord(rest));
    if (!ValidCommand(message.command)) return std::nullopt;
    std::transform(message.command.begin(), message.command.end(), message.command.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    // "#room :hi there" gives "#room" and "hi there": a leading ':' takes the rest with its
    // spaces, even when nothing follows it.
    while (!rest.empty()) {
        if (rest.front() == ':') {
            message.params.emplace_back(rest.substr(1));
            break;
        }
        message.params.emplace_back(TakeWord(rest));
    }
    return message;
}

}  // namespace Engine
