#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One line of the chat protocol: its tags, its source, a command and the parameters (the last
/// one may hold spaces). Tag values are unescaped; everything else is kept as sent.
struct IrcMessage {
    std::map<std::string, std::string, std::less<>> tags;
    std::string source;   ///< "nick!user@host", a server's name, or empty.
    std::string command;  ///< A word of letters ("PRIVMSG") or three digits ("001").
    std::vector<std::string> params;

    /// The source's nick: the text before its first '!', or the whole source.
    std::string Nick() const;
    /// A tag's value, or "" when the line has no such tag.
    std::string Tag(std::string_view key) const;
    /// The last parameter, or "" when there is none.
    std::string Trailing() const { return params.empty() ? std::string() : params.back(); }

    /// Reads a line without its line end. A line without a command, with a command that is
    /// neither letters nor three digits, or with a NUL, CR or LF in it, is malformed: nothing.
    static std::optional<IrcMessage> Parse(std::string_view line);
    /// The value of a tag as it goes over the wire read back: "\s" a space, "\:" a semicolon,
    /// "\\" a backslash, "\r" and "\n" dropped control characters, other escapes the letter.
    static std::string UnescapeTag(std::string_view value);
};

}  // namespace Engine
